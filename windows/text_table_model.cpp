// SPDX-License-Identifier: GPL-3.0-or-later
#include "text_table_model.h"

#include "text_table.h"

#include <QGuiApplication>
#include <QPalette>

TextTableModel::TextTableModel(const TextTable& table, QObject* parent)
    : QAbstractTableModel(parent)
    , table_(table)
{
}

int TextTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : table_.rows();
}

int TextTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : table_.columns();
}

QVariant TextTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole: {
        const std::string_view text = table_.cell(index.column(), index.row());
        return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    }
    // Other cells take the view's own colours.
    case Qt::BackgroundRole:
        return index.row() == 0 ? QVariant(QGuiApplication::palette().color(QPalette::Button))
                                : QVariant();
    case Qt::ForegroundRole:
        return index.row() == 0 ? QVariant(QGuiApplication::palette().color(QPalette::ButtonText))
                                : QVariant();
    default:
        return {};
    }
}

Qt::ItemFlags TextTableModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return index.row() == 0 ? Qt::ItemIsEnabled : Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

void TextTableModel::refresh()
{
    emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::DisplayRole});
}
