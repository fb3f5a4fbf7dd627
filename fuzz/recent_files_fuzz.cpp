// "\Recent.dat" of arbitrary bytes through every operation of the recent-files window:
// listing, adding, removing one entry and the unreadable ones. Nothing crashes, an added
// path is listed first (or was listed already) and a removed entry is gone.
#include "fuzz_files.h"
#include "model/recent_files.h"
#include "model/text_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString dir = Fuzz_Folder();
    const QString list = dir + QStringLiteral("/Recent.dat");
    Put_Fuzz_File(list, Fuzz_Bytes(data, size));
    const QStringList all = List_Load(dir, true);
    List_Load(dir, false);
    for (const QString& line : all)
        File_Dates_Text(dir, line);

    const QString added = QStringLiteral("/fuzz/新しい.kvx");
    const bool was_listed = all.contains(added);
    if (Add_Recent(dir, added)) {
        const QStringList now = List_Load(dir, true);
        Check(was_listed ? now == all : (now.value(0) == added && now.size() <= Max_Recent_Files));
    }
    if (!all.isEmpty() && Selection_Delete(dir, all.first()))
        Check(!List_Load(dir, true).contains(all.first()));
    if (All_Delete_Link(dir))
        for (const QString& line : List_Load(dir, true))
            Check(File_Exists(dir, line));
    return 0;
}
