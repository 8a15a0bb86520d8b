// The file a command's -o names: checked before the command's work, then replaced whole, or left
// as it was, even when a signal ends the command.
#pragma once

#include "maze/Fault.h"

#include <span>
#include <string>
#include <string_view>
#include <sys/stat.h>

namespace lee::route {

// An output file being written. The name given is followed through its symbolic links to the file
// written (a link is written through, as an editor does); that file is refused when it is there
// and is not a regular file, when the user may not write it, or when it is one of the command's
// own inputs (the same file by device and inode). The text goes to a temporary file beside it
// (unnamed where the system allows), which Commit renames over it with its mode (and, where it
// may, its owner) kept. Until then SIGINT, SIGTERM and SIGHUP remove the temporary file before
// they end the command (exit 130, 143, 129), and destroying an OutputFile not committed removes it.
// Every refusal and failure throws maze::FileError naming the file as given.
class OutputFile {
public:
  OutputFile(std::string Path, std::span<const std::string> Inputs);
  ~OutputFile();
  OutputFile(const OutputFile &) = delete;
  OutputFile &operator=(const OutputFile &) = delete;

  // The temporary file's descriptor, open for writing, for a writer of its own (the figure's).
  int Descriptor() const { return Fd; }
  void Write(std::string_view Text);
  // Flushes the temporary file to disk and renames it over the file, checked again as it is now.
  void Commit();

private:
  [[noreturn]] void Fail(maze::FaultKind Kind, int Err) const;
  // Stats Target: whether it is there, refusing what the class's comment refuses.
  bool Check(struct ::stat &Now) const;

  std::string Path;   // as given, for the messages
  std::string Target; // Path through its links
  std::span<const std::string> Inputs;
  int Fd = -1;
  bool Unnamed = false; // O_TMPFILE: no name until Commit links one
};

// Flushes standard output; throws maze::FileError ("<stdout>") when what was written to it did not
// all reach it.
void FlushStandardOutput();

// At the end of every command: flushes and closes standard output. When that fails, prints why and
// returns false.
bool CloseStandardOutput();

} // namespace lee::route
