// "\set.ini" of arbitrary bytes, read as at start-up with the real picture loader: every
// setting ends within its range, and what is read writes and reads back unchanged.
#include "drawing/beam_picture.h"
#include "fuzz_files.h"
#include "model/settings_file.h"

#include <QFileInfo>

namespace {

// A program directory with the shipped beam pictures, and one file that is no picture.
QString Program_Dir()
{
    static const QString dir = [] {
        const QString path = Fuzz_Folder();
        QDir(path).mkpath(QStringLiteral("img"));
        for (const Beam_Image& image : Beam_Images())
            QFile::copy(QStringLiteral(TRABEX_SOURCE_DIR "/data/img/") + image.file, Beam_Image_Path(path, image.file));
        Put_Fuzz_File(Beam_Image_Path(path, QStringLiteral("broken.bmp")), "BM not a picture");
        return path;
    }();
    return dir;
}

bool In_Range(const Settings& s)
{
    const auto colour = [](qint32 value) { return value >= 0 && value <= 0xFFFFFF; };
    return colour(s.input_background) && colour(s.result_background) && colour(s.diagram_background)
        && (s.moment_sign == 1 || s.moment_sign == -1) && (s.shear_sign == 1 || s.shear_sign == -1)
        && s.line_width >= Min_Line_Width && s.line_width <= Max_Line_Width;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString dir = Program_Dir();
    Put_Fuzz_File(dir + QStringLiteral("/set.ini"), Fuzz_Bytes(data, size));
    const Settings read = Read_Settings(dir, Settings{}, Beam_Picture_Loads);
    Check(In_Range(read));
    // Only a picture that loads, from "\img\" itself, is ever taken.
    Check(read.beam_image == Settings{}.beam_image
          || (QFileInfo(Beam_Image_Path(dir, read.beam_image)).dir() == QDir(dir + QStringLiteral("/img"))
              && Beam_Picture_Loads(Beam_Image_Path(dir, read.beam_image))));
    Check(Write_Settings(dir, read).isEmpty());
    Check(Read_Settings(dir, Settings{}, Beam_Picture_Loads) == read);
    return 0;
}
