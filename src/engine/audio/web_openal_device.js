// The browser's side of the sound output. Its OpenAL sends the sum of the voices straight to the speakers, which
// cut off whatever goes beyond full scale, and a crowded fight's sum does. A limiter goes between them, as the
// desktop's mixer has one. And a stream's buffers are refilled in place, where its OpenAL would make new ones.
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

  // A buffer is refilled only once it has been played, so its Web Audio buffer is free to take the next
  // samples. One of another shape, or none yet, is made as OpenAL makes it.
  web_openal_device_refill__deps: ['$AL', 'alBufferData'],
  web_openal_device_refill: function(bufferId, format, samples, bytes, sampleRate) {
    var kMono16 = 0x1101;
    var kStereo16 = 0x1103;
    var channels = format === kMono16 ? 1 : format === kStereo16 ? 2 : 0;
    var frames = channels ? bytes / (2 * channels) : 0;
    var buffer = AL.currentCtx ? AL.buffers[bufferId] : null;
    var kept = buffer ? buffer.audioBuf : null;
    if (!kept || !frames || kept.numberOfChannels !== channels || kept.length !== frames ||
        kept.sampleRate !== sampleRate || buffer.bytesPerSample !== 2) {
      _alBufferData(bufferId, format, samples, bytes, sampleRate);
      return;
    }
    var first = samples >> 1;
    for (var channel = 0; channel < channels; ++channel) {
      var out = kept.getChannelData(channel);
      for (var i = 0, at = first + channel; i < frames; ++i, at += channels) out[i] = HEAP16[at] / 32768;
    }
  },
});
