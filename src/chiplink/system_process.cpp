// The simulator as a child process on a POSIX system: its standard input and output are pipes
// that one poll loop serves, so that neither side waits for the other with a full pipe.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>

#include "chiplink/simulation.h"
#include "driver/interrupts.h"

namespace kelpmoor {

namespace {

class SystemProcess : public SimulatorProcess {
 public:
  int Run(const std::string& program, const std::vector<std::string>& arguments,
          std::string_view input, bool (*output)(std::string_view, void*), void* context,
          std::string& failure) override {
    int toChild[2];
    int fromChild[2];
    int execFailure[2];
    if (pipe(toChild) != 0) return Fail(failure, "cannot make a pipe");
    if (pipe(fromChild) != 0) return Fail(failure, "cannot make a pipe");
    if (pipe(execFailure) != 0) return Fail(failure, "cannot make a pipe");
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    // A signal that ends this process ends the child too: none may come between the child's
    // start and the moment the handlers know it.
    std::optional<EndingSignalsHeldBack> heldBack(std::in_place);
    const pid_t child = fork();
    if (child == 0) {
      heldBack->InTheChild();
      dup2(toChild[0], 0);
      dup2(fromChild[1], 1);
      close(toChild[0]);
      close(toChild[1]);
      close(fromChild[0]);
      close(fromChild[1]);
      close(execFailure[0]);
      fcntl(execFailure[1], F_SETFD, FD_CLOEXEC);
      execvp(program.c_str(), argv.data());
      const int error = errno;
      (void)!write(execFailure[1], &error, sizeof error);
      _exit(127);
    }
    const int forkError = errno;
    std::optional<ChildThatEndsWithUs> endsWithUs;
    if (child > 0) endsWithUs.emplace(child);
    heldBack.reset();
    if (child < 0) {
      return Fail(failure, "cannot start " + program + ": " + std::strerror(forkError));
    }
    close(toChild[0]);
    close(fromChild[1]);
    close(execFailure[1]);
    int error = 0;
    if (read(execFailure[0], &error, sizeof error) == static_cast<ssize_t>(sizeof error)) {
      close(execFailure[0]);
      close(toChild[1]);
      close(fromChild[0]);
      waitpid(child, nullptr, 0);
      return Fail(failure, "cannot run the simulator '" + program + "': " + std::strerror(error));
    }
    close(execFailure[0]);

    // A child that ends before it has read its input must not end this program.
    struct sigaction ignore {};
    struct sigaction previous {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGPIPE, &ignore, &previous);
    Serve(toChild[1], fromChild[0], input, output, context, child);
    sigaction(SIGPIPE, &previous, nullptr);

    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    return 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
  }

 private:
  static int Fail(std::string& failure, const std::string& why) {
    failure = why;
    return -1;
  }

  // Writes the input as the child takes it and hands on its output until it closes it; stops
  // the child when `output` says so.
  static void Serve(int in, int out, std::string_view input, bool (*output)(std::string_view, void*),
                    void* context, pid_t child) {
    size_t sent = 0;
    if (input.empty()) {
      close(in);
      in = -1;
    }
    char block[1 << 14];
    while (out >= 0) {
      pollfd fds[2] = {{out, POLLIN, 0}, {in, POLLOUT, 0}};
      const nfds_t count = in >= 0 ? 2 : 1;
      if (poll(fds, count, -1) < 0) {
        if (errno == EINTR) continue;
        break;
      }
      if (count == 2 && (fds[1].revents & (POLLOUT | POLLERR | POLLHUP))) {
        const ssize_t wrote = write(in, input.data() + sent, input.size() - sent);
        if (wrote > 0) sent += static_cast<size_t>(wrote);
        if (wrote < 0 || sent == input.size()) {
          close(in);
          in = -1;
        }
      }
      if (fds[0].revents & (POLLIN | POLLERR | POLLHUP)) {
        const ssize_t got = read(out, block, sizeof block);
        if (got <= 0) {
          close(out);
          out = -1;
        } else if (!output(std::string_view(block, static_cast<size_t>(got)), context)) {
          kill(child, SIGTERM);
          close(out);
          out = -1;
        }
      }
    }
    if (in >= 0) close(in);
  }
};

}  // namespace

SimulatorProcess& SystemSimulatorProcess() {
  static SystemProcess process;
  return process;
}

}  // namespace kelpmoor
