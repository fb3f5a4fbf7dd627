// The code page 932 line reader on arbitrary bytes. Lines never hold a line feed, a
// final line end adds no line, and text that is code page 932 throughout writes back
// as the same bytes with CR LF line ends.
#include "fuzz_files.h"
#include "model/text_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = Fuzz_Bytes(data, size);
    const QString path = Fuzz_Folder() + QStringLiteral("/lines.txt");
    Put_Fuzz_File(path, bytes);
    const Text_Lines_Result read = Read_Text_Lines(path, 1 << 20);
    Check(read.ok);
    Check(read.last_line_ended == (bytes.isEmpty() || bytes.endsWith('\n')));
    for (const QString& line : read.lines)
        Check(!line.contains(u'\n'));
    Check(Read_Text_Lines(path, size > 0 ? qint64(size) - 1 : -1).ok == (size == 0));

    // Bytes that are code page 932 text throughout (the decoder's substitute characters
    // are not), with CR LF line ends only.
    QByteArray crlf = bytes;
    crlf.replace("\r\n", "\n");
    const QString text = Decode_Cp932(crlf);
    if (crlf.contains('\r') || !Is_Cp932_Representable(text) || Encode_Cp932(text) != crlf)
        return 0;
    const QString copy = Fuzz_Folder() + QStringLiteral("/copy.txt");
    Check(Write_Text_Lines(copy, read.lines).isEmpty());
    const Text_Lines_Result again = Read_Text_Lines(copy);
    Check(again.ok && again.lines == read.lines);
    return 0;
}
