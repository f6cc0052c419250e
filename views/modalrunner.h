#pragma once

#include <QDialog>

#include <functional>

// Shows a dialog modally and returns when it has closed. The program runs the
// dialog's own loop; tests answer the dialog in place, without waiting.
using ModalRunner = std::function<void(QDialog &dialog)>;

inline ModalRunner execModal()
{
    return [](QDialog &dialog) { dialog.exec(); };
}
