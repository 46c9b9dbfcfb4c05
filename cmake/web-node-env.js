// Under Node (the browser build's tests), the program sees the process's
// environment as a native program does (RIDGELINE_CONTENT, SDL_AUDIODRIVER,
// ...), and not the runtime's made-up defaults: a name the process lacks is
// unset (undefined is how the runtime drops one of its defaults).
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  if (typeof process === 'undefined' || !process.env) return;
  ['USER', 'LOGNAME', 'PATH', 'PWD', 'HOME', 'LANG', '_'].forEach(function (name) {
    if (!(name in process.env)) ENV[name] = undefined;
  });
  for (var name in process.env) ENV[name] = process.env[name];
});
