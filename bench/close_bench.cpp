// How long closing QUORBAN takes beside closing a bare Qt window, side by side
// in one run: each round starts both programs, each closes its window as soon
// as it stands, and the time from that request to the process's exit is
// taken. The programs run on the platform that QT_QPA_PLATFORM names
// ("offscreen" unless set), so the figures can also be taken on an X server.
// Counters: bare_ms and quorban_ms per close, ratio = quorban / bare.
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace fs = std::filesystem;

namespace {

long long monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// Runs program with args in the folder cwd; returns the seconds from the close request it
// reports on standard output to its exit.
double closeSeconds(const char *program, const std::vector<std::string> &args, const fs::path &cwd)
{
    int fds[2];
    if (::pipe(fds) != 0)
        throw std::runtime_error("pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addclose(&actions, fds[1]);
    posix_spawn_file_actions_addchdir_np(&actions, cwd.c_str());
    std::vector<char *> argv{const_cast<char *>(program)};
    for (const std::string &a : args)
        argv.push_back(const_cast<char *>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, program, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    if (rc != 0) {
        ::close(fds[0]);
        throw std::runtime_error(std::string("cannot start ") + program);
    }
    std::string out;
    char buf[64];
    ssize_t n;
    while ((n = ::read(fds[0], buf, sizeof buf)) > 0)
        out.append(buf, static_cast<std::size_t>(n));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    const long long exited = monotonicNs();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || out.empty())
        throw std::runtime_error(std::string(program) + " did not close cleanly");
    return static_cast<double>(exited - std::stoll(out)) / 1e9;
}

void BM_CloseQuorbanBesideBareWindow(benchmark::State &state)
{
    std::string tmpl = (fs::temp_directory_path() / "quorbis-close-XXXXXX").string();
    if (!::mkdtemp(tmpl.data()))
        std::abort();
    const fs::path folder = tmpl;
    // QUORBAN as it is installed: its settings and the start button's glyphs
    // in its folder, which it is started from.
    fs::copy_file(fs::path(QUORBIS_TEST_DATA) / "settings/QUORBAN_gross.INI", folder / "QUORBAN.INI");
    for (const char *glyph : {"phoneup.bmp", "phonedwn.bmp"})
        fs::copy_file(fs::path(QUORBIS_RESOURCES) / glyph, folder / glyph);
    const std::string folderArg = folder.string() + "/";

    double bare = 0;
    double quorban = 0;
    for (auto _ : state) {
        const double b = closeSeconds(QUORBIS_CLOSE_BARE, {}, folder);
        const double q = closeSeconds(QUORBIS_CLOSE_QUORBAN, {folderArg}, folder);
        bare += b;
        quorban += q;
        state.SetIterationTime(q);
    }
    const double rounds = static_cast<double>(state.iterations());
    state.counters["bare_ms"] = bare / rounds * 1e3;
    state.counters["quorban_ms"] = quorban / rounds * 1e3;
    state.counters["ratio"] = quorban / bare;
    fs::remove_all(folder);
}
BENCHMARK(BM_CloseQuorbanBesideBareWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace

int main(int argc, char **argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("TZ", "Europe/Berlin", 1);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
