// The file a command's -o names: checked before the command's work, then replaced whole, or left
// as it was, even when a signal ends the command.
#include "lee-route/OutputFile.h"

#include "maze/CourseFiles.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace lee::route {

namespace {

using maze::FileError;

constexpr int Signals[] = {SIGINT, SIGTERM, SIGHUP};
constexpr int MaxLinks = 40; // as the system follows them

// The temporary file's name while it has one, for the signal handler: a static buffer, so that the
// handler needs nothing but unlink.
char TempName[PATH_MAX + 16];
volatile std::sig_atomic_t TempNamed = 0;
struct sigaction Saved[std::size(Signals)];

extern "C" void RemoveTempAndDie(int Signal) {
  if (TempNamed)
    ::unlink(TempName);
  struct sigaction Default = {};
  Default.sa_handler = SIG_DFL;
  ::sigaction(Signal, &Default, nullptr);
  ::raise(Signal); // delivered once the handler returns: the exit a shell shows is 128 + Signal
}

// The three signals held back while the temporary file gets or loses its name, so that the
// handler never sees a name half made.
class SignalsHeld {
public:
  SignalsHeld() {
    sigset_t Set;
    sigemptyset(&Set);
    for (const int S : Signals)
      sigaddset(&Set, S);
    ::sigprocmask(SIG_BLOCK, &Set, &Before);
  }
  ~SignalsHeld() { ::sigprocmask(SIG_SETMASK, &Before, nullptr); }
  SignalsHeld(const SignalsHeld &) = delete;
  SignalsHeld &operator=(const SignalsHeld &) = delete;

private:
  sigset_t Before;
};

// Installs the handler for each signal not ignored (a command started with SIGINT ignored, in the
// background, keeps ignoring it).
void InstallHandlers() {
  for (std::size_t i = 0; i < std::size(Signals); ++i) {
    ::sigaction(Signals[i], nullptr, &Saved[i]);
    if (Saved[i].sa_handler == SIG_IGN)
      continue;
    struct sigaction Action = {};
    Action.sa_handler = RemoveTempAndDie;
    sigemptyset(&Action.sa_mask);
    for (const int S : Signals)
      sigaddset(&Action.sa_mask, S);
    ::sigaction(Signals[i], &Action, nullptr);
  }
}

void RestoreHandlers() {
  for (std::size_t i = 0; i < std::size(Signals); ++i)
    ::sigaction(Signals[i], &Saved[i], nullptr);
}

// Path followed through its symbolic links to the file a write reaches, which may not be there
// yet (a dangling link names the file it creates).
std::string LinkTarget(const std::string &Path) {
  std::string At = Path;
  for (int Links = 0;; ++Links) {
    struct stat St;
    if (::lstat(At.c_str(), &St) != 0 || !S_ISLNK(St.st_mode))
      return At;
    if (Links == MaxLinks)
      throw FileError(Path, 0, {maze::FaultKind::CannotWrite, {ELOOP}});
    std::string To(PATH_MAX, '\0');
    const ssize_t N = ::readlink(At.c_str(), To.data(), To.size());
    if (N < 0)
      throw FileError(Path, 0, {maze::FaultKind::CannotWrite, {errno}});
    To.resize(static_cast<std::size_t>(N));
    if (To.front() != '/')
      if (const std::size_t Slash = At.rfind('/'); Slash != std::string::npos)
        To.insert(0, At, 0, Slash + 1);
    At = To;
  }
}

std::string FolderOf(const std::string &File) {
  const std::size_t Slash = File.rfind('/');
  if (Slash == std::string::npos)
    return ".";
  return Slash == 0 ? "/" : File.substr(0, Slash);
}

// Whether an unnamed file can later be given a name through /proc.
bool CanLinkUnnamed() { return ::access("/proc/self/fd", X_OK) == 0; }

bool StandardOutputFailed = false;

} // namespace

OutputFile::OutputFile(std::string GivenPath, std::span<const std::string> CommandInputs)
    : Path(std::move(GivenPath)), Target(LinkTarget(Path)), Inputs(CommandInputs) {
  struct stat St;
  Check(St);
  if (Target.size() + 8 > sizeof TempName)
    Fail(maze::FaultKind::CannotCreateTemporary, ENAMETOOLONG);
  if (CanLinkUnnamed()) {
    Fd = ::open(FolderOf(Target).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    Unnamed = Fd >= 0;
  }
  const SignalsHeld Held;
  if (!Unnamed) {
    // The file system takes no unnamed file: a named one, which the handler removes.
    std::snprintf(TempName, sizeof TempName, "%s.XXXXXX", Target.c_str());
    Fd = ::mkostemp(TempName, O_CLOEXEC);
    if (Fd < 0)
      Fail(maze::FaultKind::CannotCreateTemporary, errno);
    TempNamed = 1;
  }
  // With standard output or error closed the file may have got their number, and then the text
  // meant for them: it moves to a number of its own.
  if (Fd <= STDERR_FILENO) {
    const int Own = ::fcntl(Fd, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
    const int Err = errno;
    ::close(Fd);
    Fd = Own;
    if (Own < 0) {
      if (TempNamed)
        ::unlink(TempName);
      TempNamed = 0;
      Fail(maze::FaultKind::CannotCreateTemporary, Err);
    }
  }
  InstallHandlers();
}

OutputFile::~OutputFile() {
  if (Fd >= 0)
    ::close(Fd);
  const SignalsHeld Held;
  if (TempNamed)
    ::unlink(TempName);
  TempNamed = 0;
  RestoreHandlers();
}

void OutputFile::Fail(maze::FaultKind Kind, int Err) const {
  throw FileError(Path, 0, {Kind, {Err}});
}

bool OutputFile::Check(struct stat &Now) const {
  if (::lstat(Target.c_str(), &Now) != 0) {
    if (errno == ENOENT)
      return false;
    Fail(maze::FaultKind::CannotWrite, errno);
  }
  if (!S_ISREG(Now.st_mode))
    throw FileError(Path, 0, {maze::FaultKind::NotRegularFile});
  for (const std::string &Input : Inputs) {
    struct stat In;
    if (::stat(Input.c_str(), &In) == 0 && In.st_dev == Now.st_dev && In.st_ino == Now.st_ino)
      throw FileError(Path, 0, {maze::FaultKind::OutputIsInput, {}, Input});
  }
  if (::access(Target.c_str(), W_OK) != 0)
    Fail(maze::FaultKind::CannotWrite, errno);
  return true;
}

void OutputFile::Write(std::string_view Text) {
  while (!Text.empty()) {
    const ssize_t N = ::write(Fd, Text.data(), Text.size());
    if (N < 0 && errno == EINTR)
      continue;
    if (N <= 0)
      Fail(maze::FaultKind::CannotWrite, N < 0 ? errno : EIO);
    Text.remove_prefix(static_cast<std::size_t>(N));
  }
}

void OutputFile::Commit() {
  struct stat Now;
  mode_t Mode = 0;
  if (Check(Now)) {
    Mode = Now.st_mode & 07777;
    // The owner is kept where the user may give the file to its owner (root may); elsewhere the
    // file becomes the user's, as a file written anew is.
    if (Now.st_uid != ::geteuid() || Now.st_gid != ::getegid())
      static_cast<void>(::fchown(Fd, Now.st_uid, Now.st_gid));
  } else {
    const mode_t Mask = ::umask(0);
    ::umask(Mask);
    Mode = 0666 & ~Mask;
  }
  if (::fchmod(Fd, Mode) != 0)
    Fail(maze::FaultKind::CannotSetMode, errno);
  if (::fsync(Fd) != 0)
    Fail(maze::FaultKind::CannotFlush, errno);
  if (Unnamed) {
    const std::string Proc = "/proc/self/fd/" + std::to_string(Fd);
    std::random_device Random;
    const SignalsHeld Held;
    for (int Tries = 0; !TempNamed; ++Tries) {
      std::snprintf(TempName, sizeof TempName, "%s.%06x", Target.c_str(), Random() & 0xffffff);
      if (::linkat(AT_FDCWD, Proc.c_str(), AT_FDCWD, TempName, AT_SYMLINK_FOLLOW) == 0)
        TempNamed = 1;
      else if (errno != EEXIST || Tries == 100)
        Fail(maze::FaultKind::CannotCreateTemporary, errno);
    }
  }
  const int Written = Fd;
  Fd = -1;
  if (::close(Written) != 0)
    Fail(maze::FaultKind::CannotWrite, errno);
  const SignalsHeld Held;
  if (::rename(TempName, Target.c_str()) != 0)
    Fail(maze::FaultKind::CannotReplace, errno);
  TempNamed = 0;
}

void FlushStandardOutput() {
  std::cout.flush();
  if (std::cout && std::fflush(stdout) == 0 && !std::ferror(stdout))
    return;
  const int Err = errno;
  StandardOutputFailed = true;
  throw FileError("<stdout>", 0,
                  Err ? maze::Fault{maze::FaultKind::CannotWrite, {Err}}
                      : maze::Fault{maze::FaultKind::CannotWriteStream});
}

bool CloseStandardOutput() {
  if (StandardOutputFailed)
    return false;
  std::cout.flush();
  bool Done = std::cout && std::fflush(stdout) == 0 && !std::ferror(stdout);
  int Err = errno;
  // A closed standard output is no fault when nothing was written to it.
  if (Done && ::close(STDOUT_FILENO) != 0 && errno != EBADF) {
    Done = false;
    Err = errno;
  }
  if (!Done)
    std::cerr << "<stdout>: "
              << maze::FaultText(Err ? maze::Fault{maze::FaultKind::CannotWrite, {Err}}
                                     : maze::Fault{maze::FaultKind::CannotWriteStream})
              << "\n";
  return Done;
}

} // namespace lee::route
