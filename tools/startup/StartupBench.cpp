// Start-up side by side: how long the game takes from exec to its first
// frame and to an interactive menu, next to a bare SDL2 + GLES 3 program
// that opens the same window, clears it and swaps once. Both are started
// the same way (posix_spawn, a pipe on stdout) and timed from the spawn to
// the line each prints once its frame is shown. The game runs with an empty
// cache folder (cold) and with one a previous run filled (warm).
//
//   ridgeline_startup_bench [--runs N] [--game PATH] [--stages]
//       the table (medians of N, default 7); --stages adds where the game's
//       time before its first frame goes (the probe's stage lines)
//   ridgeline_startup_bench --bare                     the bare program itself
#include <SDL2/SDL.h>
#include <GLES3/gl3.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

int runBare() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "bare: %s\n", SDL_GetError());
        return 1;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) {
        std::fprintf(stderr, "bare: %s\n", SDL_GetError());
        return 1;
    }
    glClearColor(0.1f, 0.2f, 0.3f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    SDL_GL_SwapWindow(window);
    glFinish();
    std::printf("first-frame bare\n");
    std::fflush(stdout);
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

struct Timing {
    std::optional<double> firstFrame; // milliseconds from spawn
    std::optional<double> menu;
    std::vector<std::pair<std::string, double>> stages; // as the game reports them
};

// Starts `args` with `extraEnv` added and times the lines it prints.
Timing timeRun(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        bool replaced = false;
        for (const std::string& extra : extraEnv) replaced |= entry.substr(0, entry.find('=')) == extra.substr(0, extra.find('='));
        if (!replaced) env.push_back(entry);
    }
    env.insert(env.end(), extraEnv.begin(), extraEnv.end());
    std::vector<char*> argv, envp;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);

    int pipeFds[2];
    if (pipe(pipeFds) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", 0, 0);
    pid_t pid = 0;
    const auto start = Clock::now();
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    Timing t;
    if (spawned != 0) {
        close(pipeFds[0]);
        std::fprintf(stderr, "cannot start %s\n", argv[0]);
        return t;
    }
    // Lines as they come; a start that hangs (a window waiting for a click) is stopped.
    constexpr double kGiveUpMs = 30000.0;
    std::string pending;
    char buffer[512];
    for (;;) {
        const double elapsed = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        if (elapsed > kGiveUpMs) {
            kill(pid, SIGKILL);
            std::fprintf(stderr, "%s gave no menu within %.0f s, stopped\n", argv[0], kGiveUpMs / 1000.0);
            break;
        }
        pollfd fd{pipeFds[0], POLLIN, 0};
        if (poll(&fd, 1, 100) <= 0) continue;
        const ssize_t got = read(pipeFds[0], buffer, sizeof buffer);
        if (got <= 0) break;
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        pending.append(buffer, static_cast<std::size_t>(got));
        for (std::size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1)) {
            const std::string line = pending.substr(0, end);
            if (line.rfind("first-frame", 0) == 0 && !t.firstFrame) t.firstFrame = ms;
            if (line == "menu" && !t.menu) t.menu = ms;
            if (line.rfind("stage ", 0) == 0) {
                const std::size_t space = line.rfind(' ');
                if (space > 6) t.stages.emplace_back(line.substr(6, space - 6), std::atof(line.c_str() + space + 1));
            }
        }
    }
    close(pipeFds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return t;
}

double median(std::vector<double> v) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2.0;
}

// Stage name -> its time in every run, in the order the game reports them.
struct StageTimes {
    std::vector<std::string> order;
    std::vector<std::vector<double>> times;
    void add(const Timing& t) {
        for (const auto& [name, ms] : t.stages) {
            auto it = std::find(order.begin(), order.end(), name);
            if (it == order.end()) {
                order.push_back(name);
                times.emplace_back();
                it = order.end() - 1;
            }
            times[static_cast<std::size_t>(it - order.begin())].push_back(ms);
        }
    }
};

void printStages(const StageTimes& cold, const StageTimes& warm) {
    std::printf("\nstages before the first frame, ms since the game's start (medians)   empty cache   warm cache\n");
    for (std::size_t i = 0; i < warm.order.size(); ++i) {
        const auto c = std::find(cold.order.begin(), cold.order.end(), warm.order[i]);
        const double coldMs = c == cold.order.end() ? 0.0 : median(cold.times[static_cast<std::size_t>(c - cold.order.begin())]);
        std::printf("  %-66s %8.1f   %8.1f\n", warm.order[i].c_str(), coldMs, median(warm.times[i]));
    }
}

std::string selfPath(const char* argv0) {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string(argv0) : exe.string();
}

} // namespace

int main(int argc, char** argv) {
    int runs = 7;
    bool stages = false;
    std::string game;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--bare") return runBare();
        if (a == "--runs" && i + 1 < argc) {
            runs = std::max(1, std::atoi(argv[++i]));
        } else if (a == "--stages") {
            stages = true;
        } else if (a == "--game" && i + 1 < argc) {
            game = argv[++i];
        } else {
            std::fprintf(stderr, "usage: %s [--runs N] [--game PATH] [--stages] | --bare\n", argv[0]);
            return 2;
        }
    }
    const std::string self = selfPath(argv[0]);
    if (game.empty()) game = (fs::path(self).parent_path() / "ridgeline").string();

    // A store where the first-launch consent is already given, so each start goes to the menu.
    const fs::path work = fs::temp_directory_path() / ("ridgeline-startup-bench-" + std::to_string(getpid()));
    fs::create_directories(work);
    const std::string store = (work / "settings.db").string();
    const std::string accept = (work / "accept.txt").string();
    std::ofstream(accept) << "step 2\nclick LoadingCanvas/ConsentScreen/Dialog/AcceptButton\nrun 0.5\n";
    timeRun({game, "--headless", "--store", store, "--script", accept}, {"RIDGELINE_CACHE=off"});

    const std::string warmCache = (work / "warm").string();
    const std::vector<std::string> gameArgs = {game, "--store", store, "--startup-probe"};
    timeRun(gameArgs, {"XDG_CACHE_HOME=" + warmCache}); // fills the warm cache

    std::vector<double> bare, coldFirst, coldMenu, warmFirst, warmMenu;
    StageTimes coldStages, warmStages;
    for (int i = 0; i < runs; ++i) {
        if (auto t = timeRun({self, "--bare"}, {}); t.firstFrame) bare.push_back(*t.firstFrame);
        const fs::path cold = work / ("cold" + std::to_string(i));
        fs::remove_all(cold);
        const Timing c = timeRun(gameArgs, {"XDG_CACHE_HOME=" + cold.string()});
        if (c.firstFrame) coldFirst.push_back(*c.firstFrame);
        if (c.menu) coldMenu.push_back(*c.menu);
        coldStages.add(c);
        const Timing w = timeRun(gameArgs, {"XDG_CACHE_HOME=" + warmCache});
        if (w.firstFrame) warmFirst.push_back(*w.firstFrame);
        if (w.menu) warmMenu.push_back(*w.menu);
        warmStages.add(w);
    }
    fs::remove_all(work);
    if (bare.empty() || coldFirst.empty() || warmFirst.empty()) {
        std::fprintf(stderr, "no frame was reported (is there a display, or SDL_VIDEODRIVER=offscreen?)\n");
        return 1;
    }
    const double b = median(bare);
    std::printf("medians of %d starts, milliseconds from exec        first frame   x bare   menu interactive\n", runs);
    std::printf("bare SDL2 + GLES 3 (window, clear, swap)            %8.0f\n", b);
    std::printf("ridgeline, empty cache                              %8.0f   %6.2f   %8.0f\n", median(coldFirst),
                median(coldFirst) / b, median(coldMenu));
    std::printf("ridgeline, warm cache                               %8.0f   %6.2f   %8.0f\n", median(warmFirst),
                median(warmFirst) / b, median(warmMenu));
    if (stages) printStages(coldStages, warmStages);
    return 0;
}
