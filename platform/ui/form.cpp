#include "platform/ui/form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QShowEvent>
#include <QWindow>
#include "platform/ui/application.h"
#include "platform/ui/hints.h"
#include "platform/ui/modal.h"
#include "platform/ui/textfit.h"
#include "platform/ui/wmhints.h"

namespace qb {

namespace {

QMargins initialAssumedFrame()
{
    // The offscreen platform draws a 2-pixel frame; on a desktop the first
    // decorated window tells the real one.
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        return QMargins(2, 2, 2, 2);
    return QMargins(4, 23, 4, 4);
}

bool g_assumedSet = false;
QMargins g_assumed;

QMargins &assumed()
{
    if (!g_assumedSet) {
        g_assumed = initialAssumedFrame();
        g_assumedSet = true;
    }
    return g_assumed;
}

} // namespace

QMargins frameMargins(const QWidget *widget)
{
    const QWidget *w = widget->window();
    if (w->windowFlags().testFlag(Qt::FramelessWindowHint))
        return {};
    if (const QWindow *handle = w->windowHandle(); handle && w->isVisible()) {
        const QMargins m = handle->frameMargins();
        if (!m.isNull()) {
            assumed() = m;
            return m;
        }
    }
    return assumed();
}

void setAssumedFrameMargins(const QMargins &m)
{
    g_assumed = m;
    g_assumedSet = true;
}

QMargins assumedFrameMargins()
{
    return assumed();
}

// --- TForm3D ---------------------------------------------------------------------

TForm3D::TForm3D(QWidget *parent) : QDialog(parent)
{
    applyWindowFlags();
    setSizeGripEnabled(false);
    installKeyFilter();
    installHintFilter();
}

TForm3D::~TForm3D() = default;

void TForm3D::DoCreate()
{
    if (m_created)
        return;
    m_created = true;
    if (OnCreate)
        guarded(OnCreate);
}

void TForm3D::DoDestroy()
{
    if (m_destroyed)
        return;
    m_destroyed = true;
    if (OnDestroy)
        guarded(OnDestroy);
}

// --- geometry ---

int TForm3D::Left() const
{
    return x();
}

int TForm3D::Top() const
{
    return y();
}

int TForm3D::Width() const
{
    const QMargins m = frameMargins(this);
    return width() + m.left() + m.right();
}

int TForm3D::Height() const
{
    const QMargins m = frameMargins(this);
    return height() + m.top() + m.bottom();
}

int TForm3D::ClientWidth() const
{
    return width();
}

int TForm3D::ClientHeight() const
{
    return height() - menuBarHeight();
}

void TForm3D::setLeft(int x)
{
    move(x, y());
}

void TForm3D::setTop(int y)
{
    move(x(), y);
}

void TForm3D::setWidth(int w)
{
    const QMargins m = frameMargins(this);
    setClientWidth(w - m.left() - m.right());
}

void TForm3D::setHeight(int h)
{
    const QMargins m = frameMargins(this);
    setClientHeight(h - m.top() - m.bottom() - menuBarHeight());
}

void TForm3D::setBounds(int left, int top, int width, int height)
{
    move(left, top);
    const QMargins m = frameMargins(this);
    setClientSize(width - m.left() - m.right(), height - m.top() - m.bottom() - menuBarHeight());
}

void TForm3D::setClientWidth(int w)
{
    setClientSize(w, ClientHeight());
}

void TForm3D::setClientHeight(int h)
{
    setClientSize(ClientWidth(), h);
}

void TForm3D::setClientSize(int w, int h)
{
    const QSize size(std::max(0, w), std::max(0, h + menuBarHeight()));
    // A window the user may not resize keeps exactly the size the program sets.
    if (m_borderStyle == bsSizeable)
        resize(size);
    else
        setFixedSize(size);
}

void TForm3D::setMenuBar(QMenuBar *bar)
{
    m_menuBar = bar;
    if (bar) {
        bar->setParent(this);
        bar->setGeometry(0, 0, width(), bar->sizeHint().height());
    }
}

int TForm3D::menuBarHeight() const
{
    if (!m_menuBar || m_menuBar->isHidden())
        return 0;
    return m_menuBar->sizeHint().height();
}

QWidget *TForm3D::ClientArea()
{
    if (!m_clientArea) {
        m_clientArea = new QWidget(this);
        m_clientArea->setObjectName(QStringLiteral("ClientArea"));
        m_clientArea->setGeometry(0, menuBarHeight(), width(), ClientHeight());
        m_clientArea->lower(); // under the bar, should it ever overlap
    }
    return m_clientArea;
}

void TForm3D::resizeEvent(QResizeEvent *e)
{
    QDialog::resizeEvent(e);
    if (m_menuBar)
        m_menuBar->setGeometry(0, 0, width(), m_menuBar->sizeHint().height());
    if (m_clientArea)
        m_clientArea->setGeometry(0, menuBarHeight(), width(), ClientHeight());
}

void TForm3D::setBorderStyle(TFormBorderStyle style)
{
    if (style == m_borderStyle)
        return;
    m_borderStyle = style;
    applyWindowFlags();
    if (style != bsSizeable)
        setFixedSize(size());
    else {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
}

void TForm3D::setBorderIcons(TBorderIcons icons)
{
    if (icons == m_borderIcons)
        return;
    m_borderIcons = icons;
    applyWindowFlags();
}

void TForm3D::applyWindowFlags()
{
    Qt::WindowFlags f = m_borderStyle == bsDialog ? Qt::Dialog : Qt::Window;
    if (m_borderStyle == bsNone) {
        f |= Qt::FramelessWindowHint;
    } else {
        f |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (m_borderIcons & biSystemMenu)
            f |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        // The boxes come with the system menu; a dialog border has neither,
        // and only a window the user may resize can be maximised.
        const bool sysMenu = m_borderIcons & biSystemMenu;
        if (sysMenu && m_borderStyle != bsDialog && (m_borderIcons & biMinimize))
            f |= Qt::WindowMinimizeButtonHint;
        if (sysMenu && m_borderStyle == bsSizeable && (m_borderIcons & biMaximize))
            f |= Qt::WindowMaximizeButtonHint;
    }
    if (windowFlags().testFlag(Qt::WindowStaysOnTopHint))
        f |= Qt::WindowStaysOnTopHint;
    if (f == windowFlags())
        return;
    if (QWindow *handle = windowHandle()) {
        // A created window would be hidden and re-created by setWindowFlags.
        overrideWindowFlags(f);
        handle->setFlags(f);
        applyMotifHints(this, motifHintsFor(m_borderStyle, m_borderIcons));
    } else {
        const QPoint p = pos();
        const bool moved = testAttribute(Qt::WA_Moved);
        setWindowFlags(f);
        if (moved)
            move(p);
    }
}

// --- showing and closing ---

void TForm3D::Show()
{
    show();
    raise();
    activateWindow();
}

void TForm3D::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    if (!e->spontaneous()) {
        // Qt writes its own frame hints as it maps the window: ours go over
        // them before and once more after.
        applyMotifHints(this, motifHintsFor(m_borderStyle, m_borderIcons));
        QMetaObject::invokeMethod(
            this, [this] { applyMotifHints(this, motifHintsFor(m_borderStyle, m_borderIcons)); },
            Qt::QueuedConnection);
    }
    if (e->spontaneous() || m_shown)
        return;
    m_shown = true;
    fitCaptions(this);
    if (m_borderStyle != bsSizeable)
        setFixedSize(size());
    if (OnShow)
        guarded(OnShow);
}

int TForm3D::ShowModal()
{
    QPointer<TForm3D> self(this);
    // A modal window belongs to the window it was opened from (the active
    // one), as on the old platform: the window manager keeps a transient above
    // its transient parent, so it is not hidden behind that window when the
    // window stays on top while the window's own parent does not.
    if (QWidget *active = QApplication::activeWindow(); active && active != this && active->isVisible()) {
        winId();
        if (QWindow *own = windowHandle(); own && active->windowHandle())
            own->setTransientParent(active->windowHandle());
    }
    m_inModal = true;
    m_modalResult = mrNone;
    m_freeAfterModal = false;
    const int r = runModal(*this);
    if (!self)
        return r;
    m_inModal = false;
    const int result = m_modalResult != mrNone ? m_modalResult : r;
    if (m_freeAfterModal)
        deleteLater();
    return result;
}

void TForm3D::setModalResult(int result)
{
    m_modalResult = result;
    if (!m_inModal || result == mrNone || m_checkPosted)
        return;
    // The VCL's modal loop looks at ModalResult after each message: the
    // handler that set it runs to its end before the window closes.
    m_checkPosted = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_checkPosted = false;
            guarded([this] { tryEndModal(); });
        },
        Qt::QueuedConnection);
}

bool TForm3D::tryEndModal()
{
    if (!m_inModal || m_modalResult == mrNone || m_ending)
        return false;
    m_ending = true;
    if (!closeQuery()) {
        m_modalResult = mrNone;
        m_ending = false;
        return false;
    }
    const CloseAction action = doClose();
    if (action == caNone) {
        m_modalResult = mrNone;
        m_ending = false;
        return false;
    }
    if (action == caFree)
        m_freeAfterModal = true;
    QDialog::done(m_modalResult);
    m_ending = false;
    return true;
}

void TForm3D::done(int r)
{
    if (m_inModal) {
        if (!m_ending)
            setModalResult(r == QDialog::Rejected ? int(mrCancel) : r);
        return;
    }
    QDialog::done(r);
}

bool TForm3D::closeQuery()
{
    bool canClose = true;
    if (OnCloseQuery && !guarded([&] { OnCloseQuery(canClose); }))
        return false; // an error in the query keeps the window open
    return canClose;
}

CloseAction TForm3D::doClose()
{
    CloseAction action = caHide;
    if (OnClose && !guarded([&] { OnClose(action); }))
        return caNone; // an error in the close handler keeps the window open
    return action;
}

void TForm3D::closeEvent(QCloseEvent *e)
{
    e->ignore();
    if (m_inModal) {
        // Closing a modal window is ModalResult := mrCancel; the close rules
        // run when the showing ends.
        if (!m_ending)
            setModalResult(mrCancel);
        return;
    }
    if (!closeQuery())
        return;
    switch (doClose()) {
    case caNone:
        return;
    case caHide:
        e->accept();
        return;
    case caMinimize:
        showMinimized();
        return;
    case caFree:
        e->accept();
        deleteLater();
        return;
    }
}

void TForm3D::keyPressEvent(QKeyEvent *e)
{
    if (e->key() == Qt::Key_Escape && !(e->modifiers() & ~Qt::KeypadModifier)) {
        // Esc clicks the cancel button (its handler runs); without one the
        // key does nothing. QDialog would reject the window instead.
        if (m_cancelButton && m_cancelButton->isEnabled() && m_cancelButton->isVisibleTo(this))
            m_cancelButton->click();
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

void TForm3D::setDefaultButton(QPushButton *b)
{
    if (m_defaultButton && m_defaultButton != b)
        m_defaultButton->setDefault(false);
    m_defaultButton = b;
    if (b)
        b->setDefault(true);
}

void TForm3D::setCancelButton(QAbstractButton *b)
{
    m_cancelButton = b;
}

void TForm3D::setButtonModalResult(QAbstractButton *b, int result)
{
    b->setProperty("ModalResult", result);
    if (b->property("qbModalResultConnected").toBool())
        return;
    b->setProperty("qbModalResultConnected", true);
    QObject::connect(b, &QAbstractButton::clicked, b, [b] {
        const int r = b->property("ModalResult").toInt();
        if (r == mrNone)
            return;
        if (auto *form = qobject_cast<TForm3D *>(b->window()))
            form->setModalResult(r);
    });
}

void TForm3D::setShowHint(bool show)
{
    qb::setShowHint(this, show);
}

bool TForm3D::ShowHint() const
{
    return qb::ShowHint(this);
}

bool TForm3D::previewKey(QKeyEvent *e, bool forFormItself)
{
    const bool press = e->type() == QEvent::KeyPress;
    // Windows sends one key-up after a held key; X11 a release per repeat.
    if (!press && e->isAutoRepeat())
        return true;
    const bool ctrlTab = isCtrlTabPress(e);
    if (!KeyPreview && !forFormItself)
        return ctrlTab;
    int key = formKey(e);
    const TShiftState shift = shiftStateOf(e);
    if (press) {
        if (OnKeyDown) {
            if (!guarded([&] { OnKeyDown(key, shift); }))
                return true;
            if (key == 0)
                return true;
        }
        if (ctrlTab)
            return true;
        if (OnKeyPress && !e->text().isEmpty()) {
            QChar c = e->text().at(0);
            if (!guarded([&] { OnKeyPress(c); }))
                return true;
            if (c.isNull())
                return true;
        }
        return false;
    }
    if (OnKeyUp) {
        if (!guarded([&] { OnKeyUp(key, shift); }))
            return true;
        if (key == 0)
            return true;
    }
    return false;
}

} // namespace qb
