// Game names as typed or stored, and progress files as read at start.
#include "fuzz_support.h"
#include "store/progress_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quendle;
    const std::string_view bytes = fuzz::Bytes(data, size);
    const GameNameProblem problem = CheckGameName(bytes);
    (void)GameNameProblemText(problem, 1);
    // A name that passes stays inside the games folder.
    if (problem == GameNameProblem::None && !bytes.empty() &&
        ProgressFilePath("/p", bytes).parent_path() != std::filesystem::path("/p/games"))
        __builtin_trap();
    const auto folder = fuzz::ScratchFolder();
    std::filesystem::create_directories(folder / "games");
    fuzz::WriteBytes(folder / "games" / "Fuzz.qns", bytes);
    const LoadedProgress progress = LoadProgress(folder, "Fuzz", 30);
    if (progress.flags.size() < 30) __builtin_trap();
    return 0;
}
