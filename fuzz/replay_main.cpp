// Runs a fuzz target once on every file of the directories given, as a regression test.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

// The target linked in supplies this function; main calls it on one file after another in the same
// process, and a broken requirement there aborts the whole run.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *Data, std::size_t Size);

int main(int argc, char **argv) {
  int Replayed = 0;
  for (int i = 1; i < argc; ++i) {
    // With an error code given, a missing path answers false and is skipped instead of throwing.
    std::error_code Error;
    if (!std::filesystem::is_directory(argv[i], Error))
      continue;
    for (const auto &Entry : std::filesystem::directory_iterator(argv[i])) {
      if (!Entry.is_regular_file() || Entry.path().filename().string().front() == '.')
        continue;
      std::ifstream In(Entry.path(), std::ios::binary);
      const std::vector<char> Bytes((std::istreambuf_iterator<char>(In)),
                                    std::istreambuf_iterator<char>());
      // Printed before the input runs.
      std::printf("%s\n", Entry.path().filename().string().c_str());
      LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t *>(Bytes.data()), Bytes.size());
      ++Replayed;
    }
  }
  std::printf("replayed %d inputs\n", Replayed);
  // A run that found no inputs fails, so a wrong path cannot pass for success.
  return Replayed > 0 ? 0 : 1;
}
