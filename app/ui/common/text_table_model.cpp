#include "ui/common/text_table_model.h"

Text_Table_Model::Text_Table_Model(QStringList headers_, Row_Source source_, Alignment_Of alignment_,
                                   QObject* parent)
    : QAbstractTableModel(parent), headers(std::move(headers_)), source(std::move(source_)),
      alignment(std::move(alignment_))
{
    rows = source();
}

void Text_Table_Model::Refresh()
{
    QVector<QStringList> fresh = source();
    if (fresh.size() == rows.size() && !rows.isEmpty()) {
        rows = std::move(fresh);
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
        return;
    }
    beginResetModel();
    rows = std::move(fresh);
    endResetModel();
}

void Text_Table_Model::Set_Background(Background_Of background_)
{
    background = std::move(background_);
    if (!rows.isEmpty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

void Text_Table_Model::Set_Headers(const QStringList& headers_)
{
    if (headers_ == headers)
        return;
    headers = headers_;
    emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
}

int Text_Table_Model::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(rows.size());
}

int Text_Table_Model::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(headers.size());
}

QVariant Text_Table_Model::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rows.size() || index.column() >= headers.size())
        return {};
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole) {
        // The tool tip shows a text that its column is too narrow for.
        const QStringList& row = rows[index.row()];
        return index.column() < row.size() ? row[index.column()] : QString();
    }
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(alignment(index.row() + 1, index.column()) | Qt::AlignVCenter);
    if ((role == Qt::BackgroundRole || role == Qt::ForegroundRole) && background) {
        const QColor back = background(index.row() + 1, index.column());
        if (!back.isValid())
            return {};
        if (role == Qt::BackgroundRole)
            return back;
        // White text on a background darker than mid-grey to the eye.
        const double luminance = 0.299 * back.red() + 0.587 * back.green() + 0.114 * back.blue();
        return luminance < 128 ? QColor(Qt::white) : QColor(Qt::black);
    }
    return {};
}

QVariant Text_Table_Model::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= headers.size())
        return {};
    if (role == Qt::DisplayRole)
        return headers[section];
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignCenter);
    return {};
}
