// Kelvane-1D's whole run on an arbitrary "kvanpre.dat" in a private program directory,
// so that writing the result and the error file is reached too. The run ends with one
// of its three statuses and leaves exactly what that status promises: a result file or
// an error file that begins with the input, or no file at all; never a temporary file.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

#include "solver_main.h"

namespace {

// The program directory of this process, in memory when there is /dev/shm; removed when
// the process ends.
class Private_Dir {
public:
    Private_Dir()
    {
        const std::filesystem::path base =
            std::filesystem::exists("/dev/shm") ? std::filesystem::path("/dev/shm") : std::filesystem::temp_directory_path();
        path_ = base / ("kelvane-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path_);
    }
    ~Private_Dir()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

const std::filesystem::path& Program_Dir()
{
    static const Private_Dir dir;
    return dir.Path();
}

void Check(bool condition)
{
    if (!condition)
        __builtin_trap();
}

std::string Read(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::filesystem::path& dir = Program_Dir();
    const std::string input(reinterpret_cast<const char*>(data), size);
    {
        std::ofstream file(dir / "kvanpre.dat", std::ios::binary | std::ios::trunc);
        file << input;
        Check(static_cast<bool>(file));
    }
    const int status = kelvane::Solver_Main(dir);
    const std::filesystem::path result = dir / "kvanpst.dat";
    Check(!std::filesystem::exists(dir / "kvanpst.dat.tmp"));
    if (status == kelvane::Exit_No_Output) {
        Check(!std::filesystem::exists(result));
        return 0;
    }
    Check(status == kelvane::Exit_Results || status == kelvane::Exit_Error_File);
    const std::string written = Read(result);
    // The input byte for byte, a line end if it lacked one, then the appended lines.
    const bool ended = input.empty() || input.back() == '\n';
    const std::size_t appended_at = ended ? input.size() : input.size() + 2;
    Check(written.compare(0, input.size(), input) == 0 && written.size() > appended_at);
    Check(ended || written.compare(input.size(), 2, "\r\n") == 0);
    Check(written.compare(written.size() - 2, 2, "\r\n") == 0);
    if (status == kelvane::Exit_Error_File)
        Check(written.compare(appended_at, 16, "$Error Message\r\n") == 0);
    else
        Check(written.compare(appended_at, 3, "$\r\n") == 0 && written.find("\r\n$RE_FORCE_Inf,", appended_at) != std::string::npos);
    return 0;
}
