/*
 * Shows a call-log file as a table with its cost sums above it. ProtokollLaden is the one path for
 * the configured file at showing and for a file picked later: it clears the old contents, reads
 * the bytes, splits them into the model and has summenZeigen fill the four labels. Each resize,
 * and each new set of sums, runs summenPlatzieren, which fits the labels between the left edge and
 * the buttons. Window place and column widths are read from the ini settings on showing and
 * written back on closing.
 */
#include "calllog/fproview.h"
#include "platform/ui/control.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <QFontMetrics>
#include <QHeaderView>
#include <QPainter>
#include <QTableView>
#include "calllog/werkzeug_protokoll.h"
#include "calllog/calloghost.h"
#include "counter/state/logsettings.h"
#include "platform/core/format.h"
#include "platform/ui/filepicker.h"
#include "platform/ui/fonts.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/speedbutton.h"
#include "platform/ui/stayontop.h"
#include "tariff/iniutil.h"
#include "tariff/werkzeug_fenster.h"

namespace qb {

// Sums of the file loaded last, in the order unit costs, online surcharge, T-Online surcharge,
// total; all zero after a file that could not be read.
std::array<Real48, 4> ProtokollSummenDM{};
TFProtokollView *FProtokollView = nullptr;

namespace {

QString u(const char *text) { return QString::fromUtf8(text); }
QString q(const std::string &text) { return QString::fromStdString(text); }


constexpr int StandardSpaltenbreite = 50; // the grid's default column width
constexpr int GespeicherteBreite = 75;    // "ColWidth" items that are missing

// The buttons' pictures, 20 x 20 on a teal background the button makes transparent.
QImage bildchen(bool oeffnen)
{
    QImage img(20, 20, QImage::Format_RGB32);
    img.fill(QColor(0, 128, 128));
    QPainter p(&img);
    const QColor schwarz(0, 0, 0);
    p.setPen(schwarz);
    if (oeffnen) {
        // an open folder
        p.setBrush(QColor(255, 255, 0));
        p.drawRect(2, 5, 13, 11);
        p.setBrush(QColor(192, 192, 0));
        const QPoint deckel[] = {{4, 9}, {18, 9}, {15, 16}, {2, 16}};
        p.drawPolygon(deckel, 4);
    } else {
        // an open door
        p.fillRect(4, 2, 11, 16, QColor(128, 64, 0));
        p.drawRect(4, 2, 10, 15);
        p.fillRect(11, 9, 2, 2, QColor(255, 255, 0));
    }
    return img;
}

// Why a file cannot be read, in the words of the user's language for the
// usual cases; the system's own text for the rare others.
std::string leseGrund(int err)
{
    switch (err) {
    case ENOENT:
    case ENOTDIR:
        return "Die Datei ist nicht vorhanden.";
    case EACCES:
    case EPERM:
        return "Der Zugriff auf die Datei wurde verweigert.";
    case EISDIR:
        return "Das ist ein Verzeichnis, keine Datei.";
    default:
        return std::strerror(err);
    }
}

// Reads a whole file; false with the reason when it cannot.
bool dateiLesen(const std::string &pfad, std::string &bytes, std::string &grund)
{
    // The kind of file is checked before opening, because a stream may open a directory and fail
    // only on reading, and opening a pipe could block.
    struct stat st {};
    if (::stat(pfad.c_str(), &st) != 0) {
        grund = leseGrund(errno);
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        grund = leseGrund(S_ISDIR(st.st_mode) ? EISDIR : EINVAL);
        return false;
    }
    std::ifstream in(pfad, std::ios::binary);
    if (!in) {
        grund = leseGrund(errno);
        return false;
    }
    std::ostringstream s;
    // An empty file sets the fail bit of s, not of in. Since s is not tested, such a file counts
    // as read and gives an empty string.
    s << in.rdbuf();
    if (in.bad()) {
        grund = leseGrund(EIO);
        return false;
    }
    bytes = s.str();
    return true;
}

} // namespace

// --- the table ----------------------------------------------------------------

void ProtokollModell::setTabelle(ProtokollTabelle tabelle)
{
    // Rows and columns both change with a new file, so the view is told to drop all it knows; a
    // QModelIndex kept from before must not be used afterwards.
    beginResetModel();
    m_tabelle = std::move(tabelle);
    endResetModel();
}

int ProtokollModell::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a cell, and cells have no children in a flat table, so the count there has
    // to be 0.
    return parent.isValid() ? 0 : static_cast<int>(m_tabelle.zeilen.size());
}

int ProtokollModell::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_tabelle.kopf.size());
}

QVariant ProtokollModell::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid())
        return {};
    const auto &zeile = m_tabelle.zeilen[static_cast<std::size_t>(index.row())];
    const auto c = static_cast<std::size_t>(index.column());
    // A line may hold fewer cells than the header: with five headings and three cells, columns 3
    // and 4 show empty. Cells beyond the last heading have no column and stay unseen.
    return c < zeile.size() ? q(zeile[c]) : QString();
}

QVariant ProtokollModell::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || section < 0)
        return {};
    if (orientation == Qt::Vertical)
        return QString::number(section + 1);
    const auto c = static_cast<std::size_t>(section);
    return c < m_tabelle.kopf.size() ? q(m_tabelle.kopf[c]) : QString();
}

// --- the window ---------------------------------------------------------------

TFProtokollView::TFProtokollView(QWidget *parent) : TForm3D(parent)
{
    setObjectName(QStringLiteral("FProtokollView"));
    setBorderStyle(bsSizeable);
    setBorderIcons(biSystemMenu | biMaximize);
    applyFont(this, TFont(u("MS Sans Serif"), 8));
    setCaption(u("Protokoll ansehen"));

    PSymbol = named(new TPanel(this), "PSymbol");
    PSymbol->setGeometry(0, 0, 554, 45);
    // Automatic sizing is off because summenPlatzieren sets the widths itself and compares them
    // with the text. The positions given here hold only until the first layout.
    auto beschriftung = [this](const char *name, int x, int y, int w, TAlignment a) {
        auto *l = named(new TLabel(PSymbol), name);
        l->setAutoSize(false);
        l->setTransparent(true);
        l->setAlignment(a);
        l->setGeometry(x, y, w, 16);
        return l;
    };
    Label1 = beschriftung("Label1", 8, 6, 200, TAlignment::taLeftJustify);
    Label3 = beschriftung("Label3", 90, 6, 180, TAlignment::taRightJustify);
    Label4 = beschriftung("Label4", 276, 6, 200, TAlignment::taLeftJustify);
    Label2 = beschriftung("Label2", 90, 24, 180, TAlignment::taRightJustify);

    SpeedOpen = named(new TSpeedButton(PSymbol), "SpeedOpen");
    SpeedOpen->setGlyph(bildchen(true));
    SpeedOpen->setHint(u("Öffnet anderes \rProtkoll"));
    SpeedExit = named(new TSpeedButton(PSymbol), "SpeedExit");
    SpeedExit->setGlyph(bildchen(false));
    // Only the height of 9 and the size of 28 x 28 last; FormResize sets the x position and keeps
    // y.
    for (TSpeedButton *b : {SpeedOpen, SpeedExit})
        b->setGeometry(0, 9, 28, 28);

    StringGrid = named(new QTableView(this), "StringGrid");
    // The grid is the model's parent and deletes it, so Modell must not be released separately.
    Modell = new ProtokollModell(StringGrid);
    StringGrid->setModel(Modell);
    StringGrid->setShowGrid(true);
    StringGrid->setWordWrap(false);
    StringGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    StringGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    QHeaderView *spalten = StringGrid->horizontalHeader();
    spalten->setDefaultSectionSize(StandardSpaltenbreite);
    // Without a minimum of 0 the header would widen narrow columns, and a stored width of 0 could
    // not be restored.
    spalten->setMinimumSectionSize(0);
    spalten->setSectionResizeMode(QHeaderView::Interactive);
    spalten->setSectionsMovable(true);
    spalten->setHighlightSections(false);
    spalten->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QHeaderView *zeilen = StringGrid->verticalHeader();
    zeilen->setSectionResizeMode(QHeaderView::Interactive);
    zeilen->setDefaultSectionSize(20);
    // Equal minimum and maximum fix the row-number column at 50 pixels.
    zeilen->setMinimumWidth(StandardSpaltenbreite);
    zeilen->setMaximumWidth(StandardSpaltenbreite);
    zeilen->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    // The frame is subtracted so that 554 x 300 is the size of the window including its frame.
    resize(554 - frameMargins(this).left() - frameMargins(this).right(),
           300 - frameMargins(this).top() - frameMargins(this).bottom());

    OnShow = [this] { FormShow(this); };
    OnClose = [this](CloseAction &) { FormClose(this); };
    SpeedOpen->OnClick = [this](QObject *Sender) { SpeedOpenClick(Sender); };
    SpeedExit->OnClick = [this](QObject *Sender) { SpeedExitClick(Sender); };

    setStayOnTop(this, true);
    DoCreate();
}

TFProtokollView::~TFProtokollView()
{
    DoDestroy();
    // The global is cleared only if it still points here, so destroying an old window does not
    // unset a newer one.
    if (FProtokollView == this)
        FProtokollView = nullptr;
}

// The row-number column counts as column 0, as in the stored widths. Five headings give 6, and
// column 5 is then section 4 of the horizontal header.
int TFProtokollView::ColCount() const { return Modell->columnCount() + 1; }

int TFProtokollView::ColWidth(int i) const
{
    // Sections are addressed by logical index, so a width stays with its column when the user
    // drags it elsewhere; the dragged order itself is not stored.
    return i == 0 ? StringGrid->verticalHeader()->width()
                  : StringGrid->horizontalHeader()->sectionSize(i - 1);
}

void TFProtokollView::setColWidth(int i, int w)
{
    // Column 0 is ignored, as its width is fixed; a negative width becomes 0.
    if (i > 0)
        StringGrid->horizontalHeader()->resizeSection(i - 1, std::max(0, w));
}

void TFProtokollView::resizeEvent(QResizeEvent *e)
{
    TForm3D::resizeEvent(e);
    FormResize(this);
}

void TFProtokollView::FormResize(QObject *)
{
    PSymbol->setGeometry(0, 0, width(), 45);
    StringGrid->setGeometry(0, 45, width(), std::max(0, height() - 45));
    // The buttons are placed from the right edge inwards, SpeedOpen relative to SpeedExit. At a
    // panel width of 554 they start at 518 and 485. The labels come last because their room ends
    // at SpeedOpen.
    SpeedExit->move(PSymbol->width() - SpeedExit->width() - 8, SpeedExit->y());
    SpeedOpen->move(SpeedExit->x() - SpeedOpen->width() - 5, SpeedOpen->y());
    summenPlatzieren();
}

void TFProtokollView::summenPlatzieren()
{
    // The unit costs at the left, online surcharge and T-Online surcharge one
    // under the other ending near the middle, the total just right of them,
    // before the buttons. Sums in the thousands are wider than the room the
    // total has there: then the surcharges end further left, as far as the
    // unit costs' text leaves room, and the unit costs take the room up to
    // the surcharges' text (the labels are transparent). Where even that
    // leaves a sum cut, the four take a face a pixel smaller (two at most),
    // as captions are fitted; a wider window gives them their face back.
    const std::array<TLabel *, 4> labels = {Label1, Label2, Label3, Label4};
    const auto text = [](const TLabel *l) { return QFontMetrics(l->font()).horizontalAdvance(l->caption()); };
    const int mitte = PSymbol->width() / 2;
    // With the panel 554 wide, rechts is 481, mitte 277 and ende starts at 337, which leaves the
    // total 481 - 337 - 6 = 138 pixels.
    const int rechts = SpeedOpen->x() - 4;
    for (int kleiner = 0; kleiner <= 2; ++kleiner) {
        // Each pass starts from the panel's own face, not the labels' current one, so earlier
        // reductions do not add up. A face set in points reports a pixel size of -1 and is not
        // reduced.
        QFont face = PSymbol->font();
        if (kleiner > 0 && face.pixelSize() > kleiner)
            face.setPixelSize(face.pixelSize() - kleiner);
        for (TLabel *l : labels)
            l->setFont(face);
        // Both surcharges end at the same right edge, so the wider one decides how far left their
        // text reaches.
        const int mittelText = std::max(text(Label3), text(Label2));
        int ende = mitte + 60;
        const int fehlt = text(Label4) - (rechts - ende - 6);
        // A total 158 wide lacks 20 of the 138 pixels, so ende moves from 337 to 317. With unit
        // costs of 150 and surcharges of 130, the limit is 8 + 150 + 6 + 130 = 294, so 317 stands.
        if (fehlt > 0)
            ende = std::max(ende - fehlt, 8 + text(Label1) + 6 + mittelText);
        const int mittelLinks = std::max(0, ende - 160);
        // The 14 is the left margin of 8 plus a gap of 6. With ende 317 and surcharges of 130 the
        // label is 173 wide and ends at 181, 6 before the surcharge text at 187.
        Label1->setGeometry(8, 6, std::max(0, ende - mittelText - 14), 16);
        Label3->setGeometry(mittelLinks, 6, std::max(0, ende - mittelLinks), 16);
        Label2->setGeometry(mittelLinks, 24, std::max(0, ende - mittelLinks), 16);
        Label4->setGeometry(ende + 6, 6, std::max(0, rechts - ende - 6), 16);
        // Stops at the largest face that shows all four texts whole. If none does, the layout of
        // the last pass stays.
        if (std::all_of(labels.begin(), labels.end(), [&](const TLabel *l) { return text(l) <= l->width(); }))
            return;
    }
}

void TFProtokollView::meldung(const QString &text)
{
    // Stay-on-top is given up while the box is open, so that this window cannot cover it;
    // afterwards the main window's setting applies.
    FensterImVordergrund(this, false);
    MessageDlgPos(text, mtInformation, mbOK, 0, Left(), Top() + 115);
    FensterImVordergrund(this, hostStayOnTop());
}

bool TFProtokollView::ProtokollLaden(const std::string &FileName)
{
    setCaption(u("Datei: ") + q(FileName));
    // Table, sums and captions are emptied before reading, so a failed read leaves an empty window
    // under the new file name instead of the previous file's figures.
    Modell->setTabelle({});
    ProtokollSummenDM = {};
    for (TLabel *l : {Label1, Label2, Label3, Label4})
        l->setCaption(QString());

    std::string bytes, grund;
    if (!dateiLesen(FileName, bytes, grund)) {
        // The reason may be system text in the local encoding, hence fromLocal8Bit; the fixed
        // German reasons are plain ASCII and pass through unchanged.
        meldung(u("Die Protokolldatei ") + q(FileName) + u(" konnte nicht gelesen werden.\r") +
                QString::fromLocal8Bit(grund.c_str()));
        return false;
    }
    // The file is split at the separator set now, even when another file than the configured one
    // was picked.
    Modell->setTabelle(ProtokollTabelleLesen(bytes, Trennzeichen));
    summenZeigen();
    return true;
}

void TFProtokollView::summenZeigen()
{
    const ProtokollSummen s = ProtokollSummenBilden(Modell->tabelle());
    ProtokollSummenDM = s.summe;
    // The order must match the indexes of s.summe and s.spalte, which is why Label3 stands before
    // Label2.
    const std::array<std::pair<TLabel *, const char *>, 4> anzeigen = {{
        {Label1, "Verbindungskosten: "},
        {Label3, "Onlinezuschlag: "},
        {Label2, "T-Onlinezuschlag: "},
        {Label4, "Gesamtkosten: "},
    }};
    // A negative column index means there is no such column to sum; its label then stays blank
    // instead of showing a zero amount.
    for (std::size_t i = 0; i < anzeigen.size(); ++i)
        if (s.spalte[i] >= 0)
            anzeigen[i].first->setCaption(u(anzeigen[i].second) +
                                          q(FormatFloat("#,##0.00 DM", s.summe[i])));
    // Has to follow the captions, since it measures their text, and precedes the box so that the
    // window behind it is already laid out.
    summenPlatzieren();
    if (s.fehler)
        meldung(u("In Zeile ") + QString::number(s.fehler->zeile) + u(", Spalte ") +
                QString::number(s.fehler->spalte) + u(" der Protokolldatei steht keine Zahl: \"") +
                q(s.fehler->text) + u("\".\rDiese Zelle ist in den Summen nicht enthalten."));
}

void TFProtokollView::FormShow(QObject *)
{
    // The stored place first, so that a box the loading gives stands over
    // the window where it will be.
    IniRect r;
    // Right and Bottom hold width and height here, not edges, matching what FormClose stores: 100,
    // 50, 554, 300 is a window 554 wide whose left edge is at 100.
    if (IniReadRect("Protokoll", "Fenster", r))
        setBounds(r.Left, r.Top, r.Right, r.Bottom);
    // Loading comes before the widths because ColCount depends on the loaded header. After a
    // failed load it is 1 and the loop sets nothing.
    ProtokollLaden(PfadMitBackslash(ProtokollPfad) + DateiName + "." + DateiEndung);
    for (int i = 1; i < ColCount(); ++i)
        setColWidth(i, IniReadItemInteger("Protokoll", "ColWidth", i, GespeicherteBreite));
}

void TFProtokollView::SpeedOpenClick(QObject *)
{
    OpenFileRequest anfrage;
    anfrage.filterName = u("Protkolldatei (") + q(DateiEndung) + u(")");
    anfrage.pattern = u("*.") + q(DateiEndung);
    // The default extension is cut to three characters, so "html" becomes "htm"; filter and
    // pattern keep the full one.
    anfrage.defaultExt = q(DateiEndung).left(3);
    anfrage.initialDir = q(PfadMitBackslash(ProtokollPfad));
    FensterImVordergrund(this, false);
    const std::optional<QString> datei = pickOpenFile(this, anfrage);
    FensterImVordergrund(this, true);
    // No value means the choice was cancelled; the table on show then stays as it is.
    if (datei)
        ProtokollLaden(datei->toStdString());
}

void TFProtokollView::SpeedExitClick(QObject *) { Close(); }

void TFProtokollView::FormClose(QObject *)
{
    // Covers only the columns on show: after a failed load just column 0 is written, and the
    // stored widths of the others survive.
    for (int i = 0; i < ColCount(); ++i)
        IniWriteItemInteger("Protokoll", "ColWidth", i, static_cast<std::int16_t>(ColWidth(i)));
    // A maximized window's bounds are not stored, so the next showing returns to the last normal
    // place and size.
    if (!isMaximized()) {
        IniRect r;
        r.Left = static_cast<std::int16_t>(Left());
        r.Top = static_cast<std::int16_t>(Top());
        r.Right = static_cast<std::int16_t>(Width());
        r.Bottom = static_cast<std::int16_t>(Height());
        IniWriteRect("Protokoll", "Fenster", r);
    }
}

void ProtokollViewZeigen()
{
    showOverMainWindow(FProtokollView);
}

} // namespace qb
