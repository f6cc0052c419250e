#pragma once

#include <QDialog>

#include <cstdint>

class QPushButton;
class QTabWidget;

// A dialog of one page on an index tab ("itb") above OK, Cancel and Help. Cancel
// (and Escape) asks before changes are dropped; the close button is refused.
// (No Q_OBJECT: it adds no signals or slots; the dialogs built on it have their own.)
class OnePageDialog : public QDialog
{
public:
    QPushButton *okButton() const { return m_ok; }
    QPushButton *cancelButton() const { return m_cancel; }

    // The buttons as the user presses them (the dialog stays open when a check fails).
    virtual void onOkClicked() = 0;
    virtual void onCancelClicked() = 0;
    // Escape is Cancel.
    void reject() override { onCancelClicked(); }

protected:
    OnePageDialog(const QString &objectName, int helpContext, QWidget *frame);

    // The page the fields go on.
    QWidget *page() const { return m_page; }
    // Loading, before the fields are filled: the dialog centred over frame.
    void placeOver(QWidget *frame);
    // The caption, the tab's text and the buttons' texts.
    void localizeFrame(int32_t captionId, const QString &tabText);
    // Whether Cancel may close the dialog: nothing was changed, or the user agrees
    // to drop the changes.
    bool mayCancel();

private:
    QTabWidget *m_tabs = nullptr;
    QWidget *m_page = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
    QPushButton *m_help = nullptr;
};
