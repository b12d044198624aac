// The page around the program in the web build, as a library of Emscripten's: the canvas as the
// window, the input as GLUT reports it on X, the pop-up menu drawn in the page, full screen, the
// page's visibility as the window's status, the idle callback on the browser's timer, downloads,
// and the program's end. Emscripten's GLUT keeps the callbacks' registry (GLUT.*Func), the clock,
// glutGet, glutPostRedisplay (a frame at the browser's next animation frame) and the modifiers;
// what it lacks or does otherwise is here, under GLUT's own names where the program calls them.

var LibraryWebPage = {
  $WebPage__deps: ['$GLUT', '$callUserCallback', '$FS', 'glutPostRedisplay'],
  $WebPage: {
    // GLUT's values, as freeglut's headers give them.
    LEFT_BUTTON: 0, MIDDLE_BUTTON: 1, RIGHT_BUTTON: 2, WHEEL_UP: 3, WHEEL_DOWN: 4,
    DOWN: 0, UP: 1,
    ACTIVE_SHIFT: 1, ACTIVE_CTRL: 2, ACTIVE_ALT: 4,
    MENU_NOT_IN_USE: 0, MENU_IN_USE: 1,
    HIDDEN: 0, FULLY_RETAINED: 1,
    // The largest side the canvas takes: four buffers of its pixels (the canvas, the frame, and
    // Mesa's colour and depth buffers) must fit in the page's memory.
    LARGEST_SIDE: 4096,
    // A wheel turned smoothly (a touchpad) sends small steps: a notch is this many pixels of them.
    WHEEL_NOTCH_PIXELS: 40,

    canvas: null,
    frame: null,         // the element whose size is the window's
    image: null,         // the canvas's pixels, reused while the size stays
    requestedWidth: 480,
    requestedHeight: 360,
    width: 0,
    height: 0,
    pointerInside: false,
    buttonsDown: 0,
    wheelPixels: 0,
    idleFunc: 0,
    idleTimer: null,
    idlePending: false, // a call of the idle callback is on its way
    waitMs: 0,
    menu: null,          // the one menu: {func, entries: [{label, value}], attachedTo}
    menuStatusFunc: 0,
    windowStatusFunc: 0,
    menuOpen: false,
    menuPressSeen: false, // the release of the press that opened the menu has come
    ended: false,

    call: function(func) {
      if (!WebPage.ended) callUserCallback(func);
    },

    // The keyboard acts on the program while the canvas has the focus or the pointer is over it;
    // elsewhere in the page the browser keeps its keys.
    keysReachProgram: function() {
      return document.activeElement === WebPage.canvas || WebPage.pointerInside;
    },

    modifiersOf: function(event) {
      return (event.shiftKey ? WebPage.ACTIVE_SHIFT : 0) | (event.ctrlKey ? WebPage.ACTIVE_CTRL : 0) |
             (event.altKey ? WebPage.ACTIVE_ALT : 0);
    },

    // GLUT's special keys, by the key's name; freeglut reports the modifiers themselves too.
    SPECIAL_KEYS: {
      F1: 1, F2: 2, F3: 3, F4: 4, F5: 5, F6: 6, F7: 7, F8: 8, F9: 9, F10: 10, F11: 11, F12: 12,
      ArrowLeft: 100, ArrowUp: 101, ArrowRight: 102, ArrowDown: 103, PageUp: 104, PageDown: 105,
      Home: 106, End: 107, Insert: 108,
      ShiftLeft: 112, ShiftRight: 113, ControlLeft: 114, ControlRight: 115, AltLeft: 116,
      AltRight: 117,
    },
    // Keys that type no character but a control code, as X's keyboard gives them.
    CONTROL_KEYS: {Backspace: 8, Tab: 9, Enter: 13, Escape: 27, Delete: 127},

    specialKeyOf: function(event) {
      var byCode = WebPage.SPECIAL_KEYS[event.code];
      if (byCode !== undefined && /^(Shift|Control|Alt)/.test(event.code)) return byCode;
      var byKey = WebPage.SPECIAL_KEYS[event.key];
      return byKey === undefined ? null : byKey;
    },

    // The character a key types, as GLUT hands it over: with Ctrl a letter or one of @[\]^_ is
    // its control code (Ctrl+S is 19), as on X; with Alt the character itself.
    characterOf: function(event) {
      var control = WebPage.CONTROL_KEYS[event.key];
      if (control !== undefined) return control;
      if (event.key.length !== 1) return null;
      var code = event.key.charCodeAt(0);
      if (code > 255) return null;
      if (event.ctrlKey && !event.altKey) {
        var upper = event.key.toUpperCase().charCodeAt(0);
        if (upper >= 64 && upper <= 95) return upper & 0x1f;
      }
      return code;
    },

    onKeyDown: function(event) {
      if (WebPage.ended || event.metaKey || !WebPage.keysReachProgram()) return;
      if (WebPage.menuOpen && event.key === 'Escape') {
        // Escape closes a menu, as it does in the browser, and goes no further.
        event.preventDefault();
        WebPage.closeMenu(null);
        return;
      }
      var special = WebPage.specialKeyOf(event);
      var character = special === null ? WebPage.characterOf(event) : null;
      if (special === null && character === null) return;
      // Tab keeps moving the focus through the page, and the program hears it all the same.
      if (event.key !== 'Tab') event.preventDefault();
      GLUT.modifiers = WebPage.modifiersOf(event);
      var x = WebPage.pointerX, y = WebPage.pointerY;
      WebPage.call(function() {
        if (special !== null) {
          if (GLUT.specialFunc) {{{ makeDynCall('viii', 'GLUT.specialFunc') }}}(special, x, y);
        } else if (GLUT.keyboardFunc) {
          {{{ makeDynCall('viii', 'GLUT.keyboardFunc') }}}(character, x, y);
        }
      });
      WebPage.inputArrived();
    },

    pointerX: 0,
    pointerY: 0,
    notePointer: function(event) {
      var box = WebPage.canvas.getBoundingClientRect();
      WebPage.pointerX = Math.floor((event.clientX - box.left) * WebPage.width / box.width);
      WebPage.pointerY = Math.floor((event.clientY - box.top) * WebPage.height / box.height);
    },

    sendMouse: function(button, state, event) {
      GLUT.modifiers = WebPage.modifiersOf(event);
      var x = WebPage.pointerX, y = WebPage.pointerY;
      WebPage.call(function() {
        if (GLUT.mouseFunc) {{{ makeDynCall('viiii', 'GLUT.mouseFunc') }}}(button, state, x, y);
      });
      WebPage.inputArrived();
    },

    menuButton: function() {
      return WebPage.menu === null ? null : WebPage.menu.attachedTo;
    },

    // A press on the canvas, and the drag it starts, belong to the program until the release,
    // wherever the pointer goes meanwhile (as X grabs the pointer for the window).
    onMouseDown: function(event) {
      if (WebPage.ended || WebPage.menuOpen) return;
      event.preventDefault();
      WebPage.canvas.focus();
      WebPage.notePointer(event);
      if (event.button === WebPage.menuButton()) {
        WebPage.openMenu(event);
        return;
      }
      WebPage.buttonsDown |= 1 << event.button;
      WebPage.sendMouse(event.button, WebPage.DOWN, event);
    },

    onMouseUp: function(event) {
      if (WebPage.ended || !(WebPage.buttonsDown & (1 << event.button))) return;
      event.preventDefault();
      WebPage.buttonsDown &= ~(1 << event.button);
      WebPage.notePointer(event);
      WebPage.sendMouse(event.button, WebPage.UP, event);
    },

    onMouseMove: function(event) {
      if (WebPage.ended) return;
      var x = WebPage.pointerX, y = WebPage.pointerY;
      WebPage.notePointer(event);
      if (WebPage.buttonsDown === 0 || (x === WebPage.pointerX && y === WebPage.pointerY)) return;
      GLUT.modifiers = WebPage.modifiersOf(event);
      x = WebPage.pointerX, y = WebPage.pointerY;
      WebPage.call(function() {
        if (GLUT.motionFunc) {{{ makeDynCall('vii', 'GLUT.motionFunc') }}}(x, y);
      });
      WebPage.inputArrived();
    },

    // A notch up is button 3, down button 4, each a press and a release, as on X; the page does
    // not scroll under the canvas.
    onWheel: function(event) {
      event.preventDefault();
      if (WebPage.ended || WebPage.menuOpen || event.deltaY === 0) return;
      WebPage.notePointer(event);
      var pixels = event.deltaMode === 0 ? event.deltaY : event.deltaY * WebPage.WHEEL_NOTCH_PIXELS;
      if (Math.sign(pixels) !== Math.sign(WebPage.wheelPixels)) WebPage.wheelPixels = 0;
      WebPage.wheelPixels += pixels;
      if (Math.abs(WebPage.wheelPixels) < WebPage.WHEEL_NOTCH_PIXELS &&
          Math.abs(pixels) < WebPage.WHEEL_NOTCH_PIXELS) return;
      var button = WebPage.wheelPixels < 0 ? WebPage.WHEEL_UP : WebPage.WHEEL_DOWN;
      WebPage.wheelPixels = 0;
      WebPage.sendMouse(button, WebPage.DOWN, event);
      WebPage.sendMouse(button, WebPage.UP, event);
    },

    // The menu, drawn in the page at the pointer: an entry is chosen by releasing the button over
    // it or by a click; a click elsewhere or Escape closes it. GLUT reports the close first,
    // then runs the entry.
    openMenu: function(event) {
      var menu = WebPage.menuElement;
      menu.replaceChildren();
      WebPage.menu.entries.forEach(function(entry) {
        var item = document.createElement('li');
        item.setAttribute('role', 'menuitem');
        item.textContent = entry.label;
        item.addEventListener('mouseup', function(up) {
          up.stopPropagation();
          WebPage.closeMenu(entry);
        });
        menu.appendChild(item);
      });
      menu.hidden = false;
      var left = Math.min(event.clientX, window.innerWidth - menu.offsetWidth);
      var top = Math.min(event.clientY, window.innerHeight - menu.offsetHeight);
      menu.style.left = Math.max(0, left) + 'px';
      menu.style.top = Math.max(0, top) + 'px';
      WebPage.menuOpen = true;
      WebPage.menuPressSeen = false;
      var x = WebPage.pointerX, y = WebPage.pointerY;
      WebPage.call(function() {
        if (WebPage.menuStatusFunc) {
          {{{ makeDynCall('viii', 'WebPage.menuStatusFunc') }}}(WebPage.MENU_IN_USE, x, y);
        }
      });
    },

    closeMenu: function(entry) {
      if (!WebPage.menuOpen) return;
      WebPage.menuOpen = false;
      WebPage.menuElement.hidden = true;
      var x = WebPage.pointerX, y = WebPage.pointerY;
      WebPage.call(function() {
        if (WebPage.menuStatusFunc) {
          {{{ makeDynCall('viii', 'WebPage.menuStatusFunc') }}}(WebPage.MENU_NOT_IN_USE, x, y);
        }
        if (entry !== null) {{{ makeDynCall('vi', 'WebPage.menu.func') }}}(entry.value);
      });
      WebPage.inputArrived();
    },

    // A release or click outside the menu closes it, but not the release of the press that
    // opened it: that press may be held, as in freeglut, while the pointer goes to an entry.
    onPageMouseUp: function(event) {
      if (!WebPage.menuOpen || WebPage.menuElement.contains(event.target)) return;
      if (event.button === WebPage.menuButton() && !WebPage.menuPressSeen) {
        WebPage.menuPressSeen = true;
        return;
      }
      WebPage.closeMenu(null);
    },

    // The window's size is the frame's, which the page, full screen or the program change.
    onFrameResized: function() {
      var width = Math.max(0, Math.round(WebPage.frame.clientWidth));
      var height = Math.max(0, Math.round(WebPage.frame.clientHeight));
      if (WebPage.ended || (width === WebPage.width && height === WebPage.height)) return;
      WebPage.width = width;
      WebPage.height = height;
      WebPage.canvas.width = Math.max(1, width);
      WebPage.canvas.height = Math.max(1, height);
      WebPage.image = null;
      _resizeFrameBuffer(Math.max(1, width), Math.max(1, height));
      WebPage.call(function() {
        if (GLUT.reshapeFunc) {{{ makeDynCall('vii', 'GLUT.reshapeFunc') }}}(width, height);
      });
      _glutPostRedisplay();
    },

    sizeFrame: function(width, height) {
      WebPage.frame.style.width = Math.min(Math.max(width, 1), WebPage.LARGEST_SIDE) + 'px';
      WebPage.frame.style.height = Math.min(Math.max(height, 1), WebPage.LARGEST_SIDE) + 'px';
    },

    // A hidden tab is a hidden window: no idle callback runs (nor does the browser call for
    // frames), so it costs nothing until it shows again.
    onVisibilityChange: function() {
      var hidden = document.hidden;
      WebPage.call(function() {
        if (WebPage.windowStatusFunc) {
          {{{ makeDynCall('vi', 'WebPage.windowStatusFunc') }}}(
              hidden ? WebPage.HIDDEN : WebPage.FULLY_RETAINED);
        }
      });
      if (hidden) {
        WebPage.cancelIdle();
      } else {
        WebPage.scheduleIdle(0);
        _glutPostRedisplay();
      }
    },

    // The idle callback runs from the browser's timer: after the wait the program asked for
    // (callIdleAgainAfter), or at once when it asked none, or as soon as input has come.
    cancelIdle: function() {
      if (WebPage.idleTimer !== null) clearTimeout(WebPage.idleTimer);
      WebPage.idleTimer = null;
      WebPage.idlePending = false;
      WebPage.idleCall += 1; // a message already posted calls nothing
    },

    // The browser stretches a timer set from a timer's callback, five deep, to at least 4 ms, and
    // the last millisecond before a frame would then take four: the idle callback runs from a
    // message, out of the timers' nesting, and its timer is set from there.
    scheduleIdle: function(delayMs) {
      WebPage.cancelIdle();
      if (!WebPage.idleFunc || WebPage.ended || document.hidden) return;
      WebPage.idlePending = true;
      WebPage.idleTimer = setTimeout(WebPage.postIdle, delayMs);
    },

    idleChannel: null,
    idleCall: 0,
    postIdle: function() {
      WebPage.idleTimer = null;
      if (WebPage.idleChannel === null) {
        WebPage.idleChannel = new MessageChannel();
        WebPage.idleChannel.port1.onmessage = WebPage.runIdle;
      }
      WebPage.idleChannel.port2.postMessage(WebPage.idleCall);
    },

    runIdle: function(message) {
      if (message.data !== WebPage.idleCall) return;
      WebPage.idlePending = false;
      WebPage.waitMs = 0;
      WebPage.call(function() {
        if (WebPage.idleFunc) {{{ makeDynCall('v', 'WebPage.idleFunc') }}}();
      });
      if (!WebPage.idlePending) WebPage.scheduleIdle(WebPage.waitMs);
    },

    inputArrived: function() {
      if (WebPage.idleTimer !== null) WebPage.scheduleIdle(0);
    },

    // The program has ended (exit): nothing of it runs again; the page says so and offers to
    // start it afresh.
    end: function(status) {
      if (WebPage.ended) return;
      WebPage.ended = true;
      WebPage.cancelIdle();
      GLUT.displayFunc = GLUT.reshapeFunc = GLUT.idleFunc = 0;
      GLUT.keyboardFunc = GLUT.specialFunc = GLUT.mouseFunc = GLUT.motionFunc = 0;
      WebPage.menuElement.hidden = true;
      if (Module['onProgramEnd']) Module['onProgramEnd'](status);
    },
  },

  setUpCanvas__deps: ['$WebPage'],
  setUpCanvas: function(widthPtr, heightPtr) {
    var canvas = WebPage.canvas = Module['canvas'];
    WebPage.frame = canvas.parentElement;
    WebPage.menuElement = document.getElementById('menu');
    // Emscripten's GLUT listens on the whole window, drops the keys pressed with Ctrl or Alt and
    // takes the wheel the other way round: its listeners go, the page's come instead.
    window.removeEventListener('keydown', GLUT.onKeydown, true);
    window.removeEventListener('keyup', GLUT.onKeyup, true);
    window.removeEventListener('mousemove', GLUT.onMousemove, true);
    window.removeEventListener('mousedown', GLUT.onMouseButtonDown, true);
    window.removeEventListener('mouseup', GLUT.onMouseButtonUp, true);
    window.removeEventListener('mousewheel', GLUT.onMouseWheel, true);
    window.removeEventListener('DOMMouseScroll', GLUT.onMouseWheel, true);
    window.addEventListener('keydown', WebPage.onKeyDown, true);
    canvas.addEventListener('mousedown', WebPage.onMouseDown);
    window.addEventListener('mouseup', WebPage.onMouseUp, true);
    window.addEventListener('mouseup', WebPage.onPageMouseUp);
    window.addEventListener('mousemove', WebPage.onMouseMove, true);
    canvas.addEventListener('wheel', WebPage.onWheel, {passive: false});
    canvas.addEventListener('contextmenu', function(event) { event.preventDefault(); });
    WebPage.menuElement.addEventListener('contextmenu', function(event) {
      event.preventDefault();
    });
    canvas.addEventListener('mouseenter', function() { WebPage.pointerInside = true; });
    canvas.addEventListener('mouseleave', function() { WebPage.pointerInside = false; });
    document.addEventListener('visibilitychange', WebPage.onVisibilityChange);
    // The first reshape comes from the observer's first report, as X's comes with the window.
    WebPage.sizeFrame(WebPage.requestedWidth, WebPage.requestedHeight);
    canvas.width = Math.max(1, WebPage.frame.clientWidth);
    canvas.height = Math.max(1, WebPage.frame.clientHeight);
    new ResizeObserver(WebPage.onFrameResized).observe(WebPage.frame);
    canvas.focus();
    HEAP32[widthPtr >> 2] = canvas.width;
    HEAP32[heightPtr >> 2] = canvas.height;
  },

  showFrame__deps: ['$WebPage'],
  showFrame: function(rgba, width, height) {
    if (WebPage.ended || width !== WebPage.canvas.width || height !== WebPage.canvas.height) return;
    var context = WebPage.canvas.getContext('2d');
    if (WebPage.image === null) WebPage.image = context.createImageData(width, height);
    // The window shows no alpha: every pixel is opaque, whatever alpha the frame holds.
    var source = HEAPU32.subarray(rgba >> 2, (rgba >> 2) + width * height);
    var pixels = new Uint32Array(WebPage.image.data.buffer);
    for (var i = 0; i < pixels.length; ++i) pixels[i] = source[i] | 0xff000000;
    context.putImageData(WebPage.image, 0, 0);
    // For the benchmark: the time from the page's start to its first frame.
    if (performance.getEntriesByName('first frame').length === 0) performance.mark('first frame');
  },

  callIdleAgainAfter__deps: ['$WebPage'],
  // The browser's timers count whole milliseconds: a wait shorter than one (the last steps before
  // a frame is due) is a timer that fires as soon as the page is idle.
  callIdleAgainAfter: function(timeoutUs) {
    WebPage.waitMs = Math.max(WebPage.waitMs, Math.floor(timeoutUs / 1000));
  },

  offerDownload__deps: ['$WebPage'],
  offerDownload: function(namePtr) {
    var name = UTF8ToString(namePtr);
    var data = FS.readFile(name);
    var link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([data], {type: 'image/png'}));
    link.download = name.replace(/^.*\//, '');
    link.click();
    setTimeout(function() { URL.revokeObjectURL(link.href); }, 60000);
    // The name stays taken, as it would on a disk, so that the next picture of the same second
    // is numbered; the pixels need not stay in the page's memory.
    FS.writeFile(name, new Uint8Array(0));
  },

  glutInitWindowSize__deps: ['$WebPage'],
  glutInitWindowSize: function(width, height) {
    WebPage.requestedWidth = width;
    WebPage.requestedHeight = height;
  },

  glutReshapeWindow__deps: ['$WebPage'],
  glutReshapeWindow: function(width, height) {
    if (document.fullscreenElement) document.exitFullscreen();
    WebPage.sizeFrame(width, height);
  },

  // The Fullscreen API on the canvas's frame: the frame then fills the screen, and the change of
  // size arrives as a reshape, as freeglut's does.
  glutFullScreenToggle__deps: ['$WebPage'],
  glutFullScreenToggle: function() {
    if (document.fullscreenElement) {
      document.exitFullscreen();
    } else {
      WebPage.frame.requestFullscreen().catch(function(error) {
        console.warn('full screen refused: ' + error);
      });
    }
  },

  // GLUT's loop is the browser's: main returns to it, and the callbacks run from its events.
  glutMainLoop__deps: ['$WebPage'],
  glutMainLoop: function() {
    _glutPostRedisplay();
    throw 'unwind';
  },

  glutIdleFunc__deps: ['$WebPage'],
  glutIdleFunc: function(func) {
    WebPage.idleFunc = func;
    if (!func) {
      WebPage.cancelIdle();
    } else if (!WebPage.idlePending) {
      WebPage.scheduleIdle(0);
    }
  },

  glutWindowStatusFunc__deps: ['$WebPage'],
  glutWindowStatusFunc: function(func) {
    WebPage.windowStatusFunc = func;
  },

  glutCreateMenu__deps: ['$WebPage'],
  glutCreateMenu: function(func) {
    WebPage.menu = {func: func, entries: [], attachedTo: null};
    return 1;
  },

  glutAddMenuEntry__deps: ['$WebPage'],
  glutAddMenuEntry: function(labelPtr, value) {
    WebPage.menu.entries.push({label: UTF8ToString(labelPtr), value: value});
  },

  glutAttachMenu__deps: ['$WebPage'],
  glutAttachMenu: function(button) {
    WebPage.menu.attachedTo = button;
  },

  glutMenuStatusFunc__deps: ['$WebPage'],
  glutMenuStatusFunc: function(func) {
    WebPage.menuStatusFunc = func;
  },

  glutGetMenu__deps: ['$WebPage'],
  glutGetMenu: function() {
    return WebPage.menu === null ? 0 : 1;
  },

  // exit() in the page: the program stops, and the page stays to say so.
  exit__deps: ['$WebPage'],
  exit: function(status) {
    EXITSTATUS = status;
    WebPage.end(status);
    throw 'unwind';
  },
};

autoAddDeps(LibraryWebPage, '$WebPage');
mergeInto(LibraryManager.library, LibraryWebPage);
