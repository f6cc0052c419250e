#pragma once

#include "platform/widgets/helpfile.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class QTextBrowser;
class QPushButton;

// The help window: one per run, showing a topic of the help file by context
// number or its contents page. It stays open beside the program until the user
// (Close, Escape, Alt+F4, the window manager's close) or the program (quit at
// exit) closes it.
//
// It always belongs to a window: to the modal window open when it is shown (a
// dialog, the browser), else to its home window (the frame). Belonging to the
// modal window keeps it in front of it and out of the modal's block, so it takes
// clicks and keys while the dialog waits; when that window goes, the help passes
// to the next one without taking the keyboard from it.
class HelpViewer : public QWidget
{
    Q_OBJECT
public:
    explicit HelpViewer(QWidget *parent = nullptr);
    ~HelpViewer() override;

    // The file is read again only when the path changes.
    void setHelpFile(const QString &path);
    QString helpFile() const { return m_path; }
    // Why the help file could not be read (None once it was); a file that was
    // refused is tried again here, so a mended file is taken without a restart.
    regularfile::Refusal readHelpFile();

    // Where the window goes each time it opens from hidden (the program centres
    // it on its frame); by default the window system places it.
    void setPlacement(std::function<void(QWidget &)> place) { m_place = std::move(place); }
    // The window it belongs to while no modal window is open.
    void setHomeWindow(QWidget *home) { m_home = home; }
    void setButtonTexts(const QString &contents, const QString &back, const QString &close);

    void showTopic(int context); // 0: the contents
    void showContents() { showTopic(0); }
    // Closes the window; harmless when it was never shown.
    void quit();

    int currentContext() const { return m_context; } // -1 before anything is shown
    QString pageHtml() const;
    // The window it belongs to now (nullptr: none).
    QWidget *owner() const { return m_owner; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void display(int context);
    void goBack();
    QWidget *ownerNow() const;
    // Makes owner the window the help stands in front of; a shown help is shown
    // again for the window system to take it (activating it only when asked).
    void attachTo(QWidget *owner, bool activate);

    QString m_path;
    HelpFile m_help;
    QTextBrowser *m_browser;
    QPushButton *m_contents;
    QPushButton *m_back;
    QPushButton *m_close;
    QList<int> m_history;
    int m_context = -1;
    std::function<void(QWidget &)> m_place;
    QPointer<QWidget> m_home;
    QPointer<QWidget> m_owner;
};
