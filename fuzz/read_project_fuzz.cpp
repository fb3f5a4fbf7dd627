// Feeds arbitrary bytes to the project-file reader through the real line reader, as Open
// does. Whatever it refuses must leave the model untouched; whatever it accepts must be
// a model that saves and reads back as it is.
#include "fuzz_files.h"
#include "model/project_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString path = Fuzz_Folder() + QStringLiteral("/fuzz.kvx");
    Put_Fuzz_File(path, Fuzz_Bytes(data, size));
    const BeamModel before = Default_Beam_Model();
    BeamModel model = before;
    if (!Read_Project(path, model).isEmpty()) {
        Check(model == before);
        return 0;
    }
    const Project_Stamp stamp{QStringLiteral("0.0.0"), QDateTime()};
    const QString saved = Fuzz_Folder() + QStringLiteral("/saved.kvx");
    Check(File_Save(saved, model, stamp).isEmpty());
    BeamModel again;
    Check(Read_Project(saved, again).isEmpty() && again == model);
    return 0;
}
