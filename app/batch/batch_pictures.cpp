#include "batch/batch_pictures.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSaveFile>

#include "drawing/colour_key.h"
#include "drawing/colour_value.h"
#include "drawing/coloured_beam.h"
#include "drawing/result_diagrams.h"
#include "model/number_text.h"

namespace {

const QString Label_Pattern = QStringLiteral("0.000e+#");
constexpr int Smallest_Side = 16;
constexpr int Largest_Side = 10000;

// A picture on the background colour of the settings, painted antialiased.
template <typename Paint>
QImage Picture(QSize size, qint32 background, const Paint& paint)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Colour_Of(background));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    paint(painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

Colour_Key Key(double top, qint32 background)
{
    Colour_Key key;
    key.top_text = Format_Number(top, Label_Pattern);
    key.bottom_text = Format_Number(0, Label_Pattern);
    key.title_colour = Colour_Of(background).lightness() < 128 ? 0xFFFFFFFF : 0xFF000000;
    return key;
}

bool Save(const QImage& image, const QString& path)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && image.save(&file, "PNG") && file.commit();
}

}  // namespace

std::optional<QSize> Parse_Picture_Size(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("^(\\d{1,5})x(\\d{1,5})$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const QSize size(match.captured(1).toInt(), match.captured(2).toInt());
    const auto fits = [](int side) { return side >= Smallest_Side && side <= Largest_Side; };
    if (!fits(size.width()) || !fits(size.height()))
        return std::nullopt;
    return size;
}

bool Can_Paint_Pictures()
{
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

QString Write_Result_Pictures(const QString& dir, QSize size, const Run_Results& results, const Settings& settings)
{
    if (!QDir().mkpath(dir))
        return QStringLiteral("cannot make the folder %1").arg(dir);
    const std::vector<double> positions = Beam_Positions(results.nodes);
    const ResultSet& values = results.state.results;
    const ResultExtremes& extremes = results.state.extremes;
    const qint32 diagram_back = settings.diagram_background;

    const auto diagram = [&](const Diagram_Picture& picture, double maximum) {
        return Picture(size, diagram_back, [&](QPainter& painter, const QRectF& target) {
            Paint_Diagram(painter, target, picture);
            Paint_Colour_Key(painter, target, Key(maximum, diagram_back));
        });
    };
    const QImage bmd = diagram(
        Moment_Diagram(positions, values.bending_moment, extremes.max_moment, settings.line_width), extremes.max_moment);
    const QImage sfd = diagram(
        Shear_Diagram(positions, values.shear_force, extremes.max_shear_force, settings.line_width),
        extremes.max_shear_force);

    // The start keys never ask for a limit.
    const Beam_Quantities quantities = PrepareBeamQuantities(values, Start_Deform_Key, Start_Colour_Key);
    const std::optional<Coloured_Beam_Picture> curve =
        Coloured_Beam(positions, quantities, Start_Deform_Key, Start_Colour_Key, settings.line_width);
    const QImage beam = Picture(size, settings.result_background, [&](QPainter& painter, const QRectF& target) {
        Paint_Coloured_Beam(painter, target, curve ? &*curve : nullptr, Start_Deform_Range);
        Colour_Key key = Key(quantities.colour_cap, settings.result_background);
        key.title = Display_Title(Start_Colour_Key, Start_Deform_Key);
        Paint_Colour_Key(painter, target, key);
    });

    const QDir folder(dir);
    for (const auto& [name, image] : {std::pair{"BMD.png", &bmd}, {"SFD.png", &sfd}, {"beam.png", &beam}}) {
        const QString path = folder.filePath(QString::fromLatin1(name));
        if (!Save(*image, path))
            return QStringLiteral("cannot write %1").arg(path);
    }
    return {};
}
