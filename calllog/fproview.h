#pragma once
// The log viewer: a call-log file as a table, one row per line, one column
// per field, the header line as the column titles and the line numbers down
// the left, with the sums of the four money columns above it. The table is a
// view over the parsed lines, so that a large log opens quickly.
#include <memory>
#include <string>
#include <QAbstractTableModel>
#include "calllog/fproview_daten.h"
#include "platform/ui/form.h"

class QTableView;

namespace qb {

class TLabel;
class TPanel;
class TSpeedButton;

// The grid's cells: the header fields as column titles, the records below.
// A record with more fields than the header keeps its extra fields out of
// sight, as the old grid did.
class ProtokollModell : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    void setTabelle(ProtokollTabelle tabelle);
    const ProtokollTabelle &tabelle() const { return m_tabelle; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    ProtokollTabelle m_tabelle;
};

// The four sums of the loaded file (DM).
extern std::array<Real48, 4> ProtokollSummenDM;

class TFProtokollView : public TForm3D {
    Q_OBJECT
public:
    explicit TFProtokollView(QWidget *parent = nullptr);
    ~TFProtokollView() override;

    void FormShow(QObject *Sender);
    void FormResize(QObject *Sender);
    void FormClose(QObject *Sender);
    void SpeedExitClick(QObject *Sender);
    void SpeedOpenClick(QObject *Sender);

    // Loads a file into the table (every loading starts from an empty table)
    // and shows the sums. A file that cannot be read gives one box naming it
    // and the reason and leaves the table empty; false then.
    bool ProtokollLaden(const std::string &FileName);

    // The grid's column count as the old grid counted it: the line-number
    // column plus one per header field.
    int ColCount() const;
    // Width of grid column i (0: the line numbers).
    int ColWidth(int i) const;
    void setColWidth(int i, int w);

    TPanel *PSymbol = nullptr;
    TLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr;
    TSpeedButton *SpeedOpen = nullptr, *SpeedExit = nullptr;
    QTableView *StringGrid = nullptr;
    ProtokollModell *Modell = nullptr;

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    void summenZeigen();
    // Places the four sum labels on the tool bar by its width and their texts.
    void summenPlatzieren();
    void meldung(const QString &text);
};

extern TFProtokollView *FProtokollView; // the viewer while it is shown

// Creates the viewer on the current log file, shows it modally, releases it
// and gives the main window its stay-on-top setting again.
void ProtokollViewZeigen();

} // namespace qb
