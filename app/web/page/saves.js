// Ridgeline's page side of the game's files and environment (runs before main):
// - content and fonts are packed into ridgeline.data at /content and /fonts;
// - the save folder /saves is IndexedDB through IDBFS: loaded before the game
//   starts, written back after every store commit (SavePersistence.cpp) and
//   when the page is hidden or closed.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  ENV['RIDGELINE_CONTENT'] = '/content';
  ENV['RIDGELINE_FONT_DIR'] = '/fonts';
  ENV['XDG_DATA_HOME'] = '/saves';
  // The page's canvas is the display, also for --screenshot (which would
  // otherwise pick an offscreen driver, as on a desktop without one).
  ENV['SDL_VIDEODRIVER'] = 'emscripten';
  FS.mkdir('/saves');
  FS.mount(IDBFS, {}, '/saves');

  var saves = {
    busy: false,
    again: false,
    // One write-back at a time; commits meanwhile are folded into the next.
    persist: function () {
      if (saves.busy) {
        saves.again = true;
        return;
      }
      saves.busy = true;
      FS.syncfs(false, function (error) {
        saves.busy = false;
        if (error) console.warn('ridgeline: saving to IndexedDB failed:', error);
        if (saves.again) {
          saves.again = false;
          saves.persist();
        }
        if (!saves.busy && Module['onSavesPersisted']) Module['onSavesPersisted']();
      });
    },
  };
  Module['ridgelineSaves'] = saves;
  addEventListener('pagehide', saves.persist);
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden') saves.persist();
  });

  addRunDependency('ridgeline-saves');
  FS.syncfs(true, function (error) {
    // A database that cannot be read starts the game with no saves, as a
    // damaged file does on the desktop.
    if (error) console.warn('ridgeline: loading the saves from IndexedDB failed:', error);
    removeRunDependency('ridgeline-saves');
  });
});
