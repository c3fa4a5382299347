// The browser's side of the sound output. Its OpenAL sends the sum of the voices straight to the speakers, which
// cut off whatever goes beyond full scale, and a crowded fight's sum does. A limiter goes between them, as the
// desktop's mixer has one.
mergeInto(LibraryManager.library, {
  web_openal_device_limit__deps: ['$AL'],
  web_openal_device_limit: function(context) {
    var mix = AL.contexts[context];
    if (!mix) return;
    var audio = mix.audioCtx;
    // Just below full scale, as steep and as quick as the node allows.
    var kThresholdDb = -1;
    var kRatio = 20;
    var limiter = audio.createDynamicsCompressor();
    limiter.threshold.value = kThresholdDb;
    limiter.knee.value = 0;
    limiter.ratio.value = kRatio;
    limiter.attack.value = 0;
    limiter.release.value = 0.1;
    // The node raises all that it passes by the 0.6th power of what it takes from full scale. That is taken
    // back, so that the mix below the threshold is as loud as without the limiter.
    var fullScaleGain = Math.pow(10, (kThresholdDb - kThresholdDb / kRatio) / 20);
    var trim = audio.createGain();
    trim.gain.value = Math.pow(fullScaleGain, 0.6);
    mix.gain.disconnect();
    mix.gain.connect(limiter);
    limiter.connect(trim);
    trim.connect(audio.destination);
  },
});
