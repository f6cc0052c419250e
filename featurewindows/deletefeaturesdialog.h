#pragma once

// The delete dialog frmDeleteFB: the current view's features in a list, from
// which the user removes items (the Remove button, a double click, or a drag
// onto the trash can); OK rewrites the view's rows without them.

#include "features/featuredata.h"
#include "featurewindows/featureedits.h"

#include <QDialog>

#include <functional>

class QLabel;
class QListWidget;
class QPushButton;

class DeleteFeaturesDialog : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kHelpContext = 55;

    struct Context {
        FeatureData &data;
        int view;
        bool &dialogOK;
        std::function<void()> setDirty;
        // Sets the feature grid up again and redraws it, after the rows changed.
        std::function<void()> regrid;
    };

    explicit DeleteFeaturesDialog(Context context, QWidget *parent = nullptr);

    // The list of the view's features, each item remembering its row.
    void setFeatures(const QList<ListedFeature> &features);

    QListWidget *list() const { return m_list; }
    QPushButton *okButton() const { return m_ok; }
    QLabel *trashCan() const { return m_trash; }
    bool trashIsFull() const { return m_full; }

    // Remove (and a double click): the selected item goes after the question.
    void onRemoveClicked();
    // A dropped item: as Remove, onto the trash can.
    void dropOnTrash();
    void onOkClicked();
    void onCancelClicked();
    void reject() override { onCancelClicked(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void LocalizeForm();
    void startDrag();

    Context m_context;
    QListWidget *m_list = nullptr;
    QLabel *m_label = nullptr;
    QLabel *m_trash = nullptr;
    QWidget *m_trashPanel = nullptr;
    QPushButton *m_remove = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
    QPoint m_pressedAt;
    bool m_full = false;
};
