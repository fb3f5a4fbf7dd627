// "\setc.ini" of arbitrary bytes: the range colours are colour values, or none.
#include "fuzz_files.h"
#include "model/settings_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Put_Fuzz_File(Fuzz_Folder() + QStringLiteral("/setc.ini"), Fuzz_Bytes(data, size));
    for (const qint32 colour : Read_Range_Colours(Fuzz_Folder()))
        Check(colour >= 0 && colour <= 0xFFFFFF);
    return 0;
}
