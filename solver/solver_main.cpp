#include "solver_main.h"

#include <system_error>

#include "public_parameter.h"
#include "read.h"
#include "solver.h"
#include "write.h"

namespace kelvane {
namespace {

// Removes the result file and its temporary file; a directory in their place stays.
void Remove_Output(const std::filesystem::path& result_path)
{
    for (const auto& path : {result_path, Temporary_Path(result_path)}) {
        std::error_code ignored;
        if (!std::filesystem::is_directory(path, ignored))
            std::filesystem::remove(path, ignored);
    }
}

}  // namespace

int Solver_Main(const std::filesystem::path& program_dir)
{
    Solver_State state;
    std::filesystem::path input_path, result_path;
    Failure_Number failure_number = Failure_Number::None;
    try {
        input_path = program_dir / "kvanpre.dat";
        result_path = program_dir / "kvanpst.dat";
        // Whatever an earlier run left must not pass for this run's, even if this one is
        // killed before it writes anything.
        Remove_Output(result_path);
        state.DOF_Per_Node = 3;

        Read_Input(state, input_path);
        if (state.Pls_Code == No_Failure)
            Solve_Beam(state);
        if (state.Pls_Code == No_Failure)
            Write_Results(state, input_path, result_path);
        if (state.Pls_Code == No_Failure)
            return Exit_Results;
    } catch (...) {
        failure_number = Failure_Number_Of(std::current_exception());
    }

    if (Write_Error_File(input_path, result_path, state.Pls_Code, failure_number))
        return Exit_Error_File;

    Remove_Output(result_path);
    return Exit_No_Output;
}

}  // namespace kelvane
