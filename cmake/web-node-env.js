// Under Node (the browser build's tests), the program sees the process's
// environment as a native program does (RIDGELINE_CONTENT, SDL_AUDIODRIVER, ...).
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  if (typeof process === 'undefined' || !process.env) return;
  for (var name in process.env) ENV[name] = process.env[name];
});
