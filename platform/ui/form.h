#pragma once
// TForm3D, the base of every window of the programs: a QDialog that shows
// modeless (Show) or modal (ShowModal), with the VCL's geometry, events,
// close rules, default and cancel buttons, key preview and hints.
#include <QAbstractButton>
#include <QDialog>
#include <QPushButton>
#include <QMargins>
#include <QMenuBar>
#include <QPointer>
#include <QString>
#include <functional>
#include "platform/ui/dialogs.h"
#include "platform/ui/keys.h"


namespace qb {

enum CloseAction { caNone, caHide, caFree, caMinimize };

// Window border as the VCL names it: bsSizeable can be resized by the user,
// bsSingle and bsDialog cannot (bsDialog has no minimise box), bsNone has no
// frame at all.
enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog };
using TBorderIcons = unsigned;
enum : unsigned { biSystemMenu = 1u << 0, biMinimize = 1u << 1, biMaximize = 1u << 2 };

// The frame around a window's client area. Known for real only once the
// window manager has decorated a shown window; before that (and for a window
// never shown) the layer's assumed frame, which is the last frame it saw of a
// decorated window, at the start the value set below. A frameless window: 0.
QMargins frameMargins(const QWidget *window);
void setAssumedFrameMargins(const QMargins &m);
QMargins assumedFrameMargins();

class TForm3D : public QDialog {
    Q_OBJECT
public:
    explicit TForm3D(QWidget *parent = nullptr);
    ~TForm3D() override;

    // --- events, VCL style ------------------------------------------------
    // OnCreate runs from DoCreate, which the most-derived constructor calls
    // at its end; an error there goes to the application's exception handler
    // and creation goes on. OnDestroy runs from DoDestroy, which the
    // most-derived destructor calls first (a base destructor cannot reach the
    // derived window); errors go to the handler, nothing leaves the destructor.
    std::function<void()> OnCreate;
    std::function<void()> OnShow;    // once, at the first show made by the program
    std::function<void()> OnDestroy;
    std::function<void(bool &CanClose)> OnCloseQuery;
    std::function<void(CloseAction &Action)> OnClose; // Action starts as caHide
    // Key events of the form. With KeyPreview they come before the control
    // with the focus gets the key; Key := 0 (Key := QChar() in OnKeyPress)
    // swallows it. Keys are Qt key codes (Shift+Tab is Key_Tab, see keys.h).
    std::function<void(int &Key, TShiftState Shift)> OnKeyDown;
    std::function<void(QChar &Key)> OnKeyPress;
    std::function<void(int &Key, TShiftState Shift)> OnKeyUp;
    bool KeyPreview = false;

    void DoCreate();
    void DoDestroy(); // runs once

    // --- geometry: Left/Top/Width/Height are the outer frame ----------------
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    int ClientWidth() const;
    int ClientHeight() const;
    void setLeft(int x);
    void setTop(int y);
    void setWidth(int w);
    void setHeight(int h);
    void setBounds(int left, int top, int width, int height);
    void setClientWidth(int w);
    void setClientHeight(int h);
    void setClientSize(int w, int h);

    QString Caption() const { return windowTitle(); }
    void setCaption(const QString &caption) { setWindowTitle(caption); }

    // A menu bar of the window: the form keeps it along its top. As in the
    // VCL the bar is not part of the client area: ClientHeight leaves it out
    // while it shows, and controls of the client area start menuBarHeight()
    // pixels down. Height (the frame) includes it.
    void setMenuBar(QMenuBar *bar);
    QMenuBar *MenuBar() const { return m_menuBar; }
    int menuBarHeight() const; // 0 without a bar or while it is hidden
    // The client area of a window with a menu bar: a child filling the
    // window below the bar, so that controls made its children sit at their
    // client coordinates instead of under the bar.
    QWidget *ClientArea();

    // Set before the first show (both change the window's frame).
    void setBorderStyle(TFormBorderStyle style);
    TFormBorderStyle BorderStyle() const { return m_borderStyle; }
    void setBorderIcons(TBorderIcons icons);
    TBorderIcons BorderIcons() const { return m_borderIcons; }

    // --- showing and closing ----------------------------------------------
    void Show();       // modeless; brings the window to the front
    void Hide() { hide(); }
    int ShowModal();   // through the modal seam (modal.h); returns ModalResult
    // As the close box: OnCloseQuery, then OnClose with its action. In a
    // modal showing the same as ModalResult := mrCancel.
    void Close() { close(); }
    int ModalResult() const { return m_modalResult; }
    // In a modal showing a result other than mrNone ends it once the event
    // handler that set it has returned (as the VCL's modal loop checks after
    // each message), and only when OnCloseQuery and OnClose agree; a refusal
    // puts mrNone back. A button click handler thus runs to its end first.
    void setModalResult(int result);
    bool inModalShowing() const { return m_inModal; }
    // Ends a modal showing whose ModalResult is set, through the close rules;
    // true when it ended. The loop check above; the test seam calls it too.
    bool tryEndModal();

    // The VCL's Default and Cancel buttons: Return clicks the default button
    // (or the push button with the focus), Esc clicks the cancel button;
    // without one Esc does nothing. A button given a ModalResult sets it as
    // the form's ModalResult when clicked; give it before connecting the
    // button's own click handler, so that handler sees the result set (and
    // may put mrNone back to keep the window open), as in the VCL.
    void setDefaultButton(QPushButton *b);
    void setCancelButton(QAbstractButton *b);
    QAbstractButton *CancelButton() const { return m_cancelButton; }
    static void setButtonModalResult(QAbstractButton *b, int result);

    // The window's hint switch (hints.h).
    void setShowHint(bool show);
    bool ShowHint() const;

    // Used by the key filter of keys.h: hands a key event to the form's
    // events; returns true when the event is to be swallowed.
    bool previewKey(QKeyEvent *e, bool forFormItself);

    // Ends the modal showing through the close rules; QDialog's accept and
    // reject come here too.
    void done(int r) override;

protected:
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    bool closeQuery();
    CloseAction doClose();
    void applyWindowFlags();

    bool m_created = false;
    bool m_destroyed = false;
    bool m_shown = false;      // OnShow has run
    bool m_inModal = false;
    bool m_ending = false;
    bool m_checkPosted = false;
    bool m_freeAfterModal = false;
    int m_modalResult = mrNone;
    TFormBorderStyle m_borderStyle = bsSizeable;
    TBorderIcons m_borderIcons = biSystemMenu | biMinimize | biMaximize;
    QPointer<QMenuBar> m_menuBar;
    QPointer<QWidget> m_clientArea;
    QPointer<QPushButton> m_defaultButton;
    QPointer<QAbstractButton> m_cancelButton;
};

} // namespace qb
