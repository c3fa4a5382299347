// The page's side of the web host: the page's canvas and context, measures, wake lock, rumble, the place of the
// page's own messages, and the cover that asks for a phone held sideways to be turned. The page hands over its
// canvas as `Module.canvas`; the program's calls name it `!canvas` (web_canvas.h).
mergeInto(LibraryManager.library, {
  $WebHost__deps: ['$specialHTMLTargets', '$Browser', 'emscripten_resume_main_loop'],
  $WebHost__postset: 'specialHTMLTargets["!canvas"] = Module["canvas"];',
  $WebHost: {
    safeAreaProbe: null,
    interfaceUnit: 0,
    // Of the notice's area, as last placed.
    noticeArea: '',
    isSideways: false,
    hasListenedForResize: false,
    wantsAwake: false,
    wakeLock: null,
    isAskingForWakeLock: false,
    hasListenedForVisibility: false,
    lastingLoss: 0,

    // An element whose padding is the safe area's insets, as the browser computes them.
    probe: function() {
      if (!WebHost.safeAreaProbe) {
        var probe = document.createElement('div');
        probe.style.cssText = 'position:fixed;left:0;top:0;width:0;height:0;visibility:hidden;' +
          'pointer-events:none;padding:env(safe-area-inset-top, 0px) env(safe-area-inset-right, 0px) ' +
          'env(safe-area-inset-bottom, 0px) env(safe-area-inset-left, 0px)';
        document.body.appendChild(probe);
        WebHost.safeAreaProbe = probe;
      }
      return getComputedStyle(WebHost.safeAreaProbe);
    },

    onVisibilityChange: function(callback) {
      document.addEventListener('visibilitychange', callback);
    },

    // A page that has stopped for good, or that another tab's game has taken over, stays as it is.
    mayPlay: function() {
      var state = document.body.dataset.state;
      return (state === 'running' || state === 'loading') && !!Browser.mainLoop.func;
    },

    // While the phone is sideways, each change of the page's shape lets one frame look at it, which takes no
    // time of the game's; one that finds the phone upright keeps the frames going.
    lookAgainOnResize: function() {
      if (WebHost.isSideways && WebHost.mayPlay()) _emscripten_resume_main_loop();
    },

    // The browser lets go of the lock whenever the page is hidden, so it is asked for again on return.
    updateWakeLock: function() {
      if (!navigator.wakeLock) return;
      var wanted = WebHost.wantsAwake && document.visibilityState === 'visible';
      if (!wanted) {
        if (WebHost.wakeLock) WebHost.wakeLock.release().catch(function() {});
        WebHost.wakeLock = null;
        return;
      }
      if (WebHost.wakeLock || WebHost.isAskingForWakeLock) return;
      WebHost.isAskingForWakeLock = true;
      navigator.wakeLock.request('screen').then(function(lock) {
        WebHost.isAskingForWakeLock = false;
        WebHost.wakeLock = lock;
        lock.addEventListener('release', function() {
          if (WebHost.wakeLock === lock) WebHost.wakeLock = null;
        });
        WebHost.updateWakeLock();
      }, function() {
        // Refused, as when the page was hidden meanwhile; the next return asks again.
        WebHost.isAskingForWakeLock = false;
      });
    },
  },

  // The page made the game's context as it checked for WebGL 2, with the attributes that the game asks for; the
  // program takes it over. It uses WebGL 2's own features alone, and enabling every extension that the browser
  // offers takes longer than making the context.
  // From here on the program watches the context, and the page's loader no longer does.
  web_host_take_context__deps: ['$WebHost', '$GL'],
  web_host_take_context: function() {
    var context = Module['canvas'].getContext('webgl2');
    if (!context) return 0;
    if (Module['handOverContext']) Module['handOverContext']();
    var attributes = context.getContextAttributes();
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    attributes.enableExtensionsByDefault = false;
    return GL.registerContext(context, attributes);
  },

  // A loss that lasts `afterMilliseconds` is told in the page's notice until the context comes back. A page of its
  // own, as a benchmark's, may have no notice.
  web_host_tell_context__deps: ['$WebHost'],
  web_host_tell_context: function(isLost, sentence, afterMilliseconds) {
    var notice = Module['notice'];
    clearTimeout(WebHost.lastingLoss);
    if (!notice) return;
    if (!isLost) {
      notice['hide']('drawing');
      return;
    }
    var text = UTF8ToString(sentence);
    WebHost.lastingLoss = setTimeout(function() { notice['show']('drawing', text); }, afterMilliseconds);
  },

  web_host_measure__deps: ['$WebHost'],
  web_host_measure: function(page) {
    var canvas = Module['canvas'];
    var box = canvas.getBoundingClientRect();
    var insets = WebHost.probe();
    var values = [box.width, box.height, window.devicePixelRatio || 1, parseFloat(insets.paddingTop),
                  parseFloat(insets.paddingRight), parseFloat(insets.paddingBottom),
                  parseFloat(insets.paddingLeft)];
    for (var i = 0; i < values.length; ++i) {
      HEAPF64[(page >> 3) + i] = isFinite(values[i]) ? values[i] : 0;
    }
  },

  // How many CSS pixels one interface unit of a screen canvas covers, for the page's style as `--interface-unit`.
  web_host_publish_interface_unit__deps: ['$WebHost'],
  web_host_publish_interface_unit: function(cssPixels) {
    if (cssPixels === WebHost.interfaceUnit) return;
    WebHost.interfaceUnit = cssPixels;
    document.documentElement.style.setProperty('--interface-unit', cssPixels + 'px');
  },

  // The notice line goes in the area of free space that the game names, in CSS pixels from the page's top
  // left; a negative width names none, and the page places it itself.
  web_host_place_notice__deps: ['$WebHost'],
  web_host_place_notice: function(left, top, width, height) {
    var values = [left, top, width, height];
    var area = width < 0 ? 'none' : values.map(function(value) { return value.toFixed(1); }).join(' ');
    if (area === WebHost.noticeArea) return;
    WebHost.noticeArea = area;
    var style = document.documentElement.style;
    ['left', 'top', 'width', 'height'].forEach(function(name, i) {
      if (width < 0) style.removeProperty('--notice-' + name);
      else style.setProperty('--notice-' + name, values[i] + 'px');
    });
  },

  // The cover is shown, the sound paused and the frames stopped after this one; once the phone is upright
  // again the cover goes and the sound comes back.
  web_host_show_sideways__deps: ['$WebHost', '$WebTab', 'emscripten_pause_main_loop', 'emscripten_resume_main_loop'],
  web_host_show_sideways: function(isSideways) {
    var cover = document.getElementById('upright');
    if (!isSideways) {
      if (!WebHost.isSideways) return;
      WebHost.isSideways = false;
      if (cover) cover.hidden = true;
      WebTab.holdSound('sideways', false);
      return;
    }
    if (!WebHost.isSideways) {
      WebHost.isSideways = true;
      if (cover) cover.hidden = false;
      WebTab.holdSound('sideways', true);
      if (!WebHost.hasListenedForResize) window.addEventListener('resize', WebHost.lookAgainOnResize);
      WebHost.hasListenedForResize = true;
    }
    _emscripten_pause_main_loop();
  },

  web_host_orientation: function() {
    var type = screen.orientation ? screen.orientation.type :
      (innerWidth > innerHeight ? 'landscape-primary' : 'portrait-primary');
    var index = ['portrait-primary', 'portrait-secondary', 'landscape-primary', 'landscape-secondary']
      .indexOf(type);
    return index < 0 ? 0 : index;
  },

  web_host_is_mobile: function() {
    return matchMedia('(pointer: coarse)').matches ? 1 : 0;
  },

  web_host_keep_awake__deps: ['$WebHost'],
  web_host_keep_awake: function(keepAwake) {
    WebHost.wantsAwake = !!keepAwake;
    if (!WebHost.hasListenedForVisibility) {
      WebHost.hasListenedForVisibility = true;
      WebHost.onVisibilityChange(WebHost.updateWakeLock);
    }
    WebHost.updateWakeLock();
  },

  // The tab runs the sound (web_tab.js).
  web_host_start_sound_on_gesture__deps: ['$WebTab'],
  web_host_start_sound_on_gesture: function() {
    WebTab.startSound();
  },

  web_host_vibrate: function(milliseconds) {
    // Before the player has touched the page, the browser would refuse and complain.
    var activation = navigator.userActivation;
    if (navigator.vibrate && (!activation || activation.hasBeenActive)) navigator.vibrate(milliseconds);
  },

  // The page finds it, on another thread while the files download, as the first number format that a page makes
  // takes a while.
  web_host_decimal_separator: function() {
    var separator = Module['decimalSeparator'] ? Module['decimalSeparator']() : '.';
    return separator.charCodeAt(0) || 46;
  },

  // Testers open the console with three fingers; players, who may touch with three by chance, do not.
  web_host_asks_for_debug: function() {
    return new URLSearchParams(location.search).has('debug') ? 1 : 0;
  },

  web_host_show_error: function(text) {
    // A page of its own, as a benchmark's, may have no cover: the log has the message too.
    if (Module['cover']) Module['cover']['show']('failed', UTF8ToString(text));
  },
});
