#pragma once
// The channel list: the main window's one child window, a grid with one row per channel record.
// The grid is the edit buffer: the records learn of edits only when the list is saved.
//
// Rows and columns are numbered as the list's users see them: row 0 is the header row, rows
// 1-203 the records (see channelrecord.h); column 0 holds the row labels, columns 1-10 the
// channel's fields (see channelrow.h); Qt's indices are one lower (qtRow, qtColumn in gridedit.h).
//
// Cells are edited in place through GridEdit: the text editor over the frequencies and the name,
// the tone editor over the two tones, the list editor over step, spacing, power and signalling.

#include "channelrow.h"

#include "forms/gridedit.h"

#include <QString>
#include <QWidget>
#include <memory>

class QComboBox;
class QLineEdit;
class QTableWidget;
class QTableWidgetItem;

namespace zq {

class frmChannel : public QWidget {
    Q_OBJECT
public:
    // Loading the list: sets OpenForms flag 1, builds the grid and refreshes it from the image.
    explicit frmChannel(QWidget *parent = nullptr);
    ~frmChannel() override;

    // Face and data refresh: every record decoded into its row.
    void RefreshChannel();
    void RefreshData();
    // Commits an open editor, then encodes every row into its record and bitmap bits.
    void SaveData();

    // Commits the tone (0) or list (1) editor when it is open, into the cell it was opened on.
    void CboChannel_Validate(int index);
    // What committing a list editor does: `text` is the editor's text, committed into cell
    // (row, col); SavedComboText is the text the editor held when it got the focus.
    void CboChannel_Validate(int index, int row, int col, const QString &text);
    // Sets, or with an empty text deletes, the receive frequency of a row.
    void setChannelRx(int row, const QString &freq);
    // Sets the transmit frequency of a row; an empty text puts SavedCellText back.
    void setChannelTx(int row, const QString &freq);
    // Commits the text editor when it is open, into the cell it was opened on.
    void TxtChannel_Validate();
    // What committing the text editor does: column 1, 2 or 3 of `row` takes `text`.
    void TxtChannel_Validate(int row, int col, const QString &text);

    // Commits the one open editor, if any, and gives the grid the focus.
    void CommitGridEdit();

    // False once the list has been unloaded (it is then deleted soon after).
    bool isLoaded() const { return m_loaded; }

    // Cells in the list's numbering: row 0-203, column 0-10.
    QString cell(int row, int col) const;
    void setCell(int row, int col, const QString &text);
    ChannelRowTexts rowTexts(int row) const;
    void setRowTexts(int row, const ChannelRowTexts &texts);
    int currentRow() const;
    int currentColumn() const;
    void setCurrentCell(int row, int col);

    // The in-place editing of the grid's cells.
    GridEdit &cellEditing() { return *m_edit; }

    QTableWidget *ChannelGrid = nullptr;
    QLineEdit *TxtChannel = nullptr;
    QComboBox *CboChannel[2] = {nullptr, nullptr};

    // The editors' saved texts: what Esc restores and what the commits fall back to.
    QString SavedCellText;
    QString SavedComboText;

protected:
    void closeEvent(QCloseEvent *event) override;   // unloading writes the list into the image
    void changeEvent(QEvent *event) override;

private:
    void RefreshChannelFace();
    void paintList();   // the colours of the palette: band, header, corner, row numbers, open editor
    void writeRows(Image &image) const;   // every row into its record and bitmap bits
    void buildCellEditing();
    void redirectToEditableCell();
    void openChannelEdit();
    QWidget *owner() const;
    QTableWidgetItem *item(int row, int col) const;
    void warnOutOfRange();

    // Gone before the widgets it watches: a member is destroyed before the form's children.
    std::unique_ptr<GridEdit> m_edit;
    bool m_loaded = false;
};

} // namespace zq
