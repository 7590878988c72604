// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#include "platform/qt_list_keys.h"

#include <QEvent>
#include <QKeyEvent>
#include <QListWidget>

namespace cyc {
namespace {

// Parented to the list, so it is deleted along with the list.
class FirstArrowSelectsFirst final : public QObject {
  public:
    explicit FirstArrowSelectsFirst(QListWidget* list) : QObject(list), list_(list) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != list_ || event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool arrow = key->key() == Qt::Key_Down || key->key() == Qt::Key_Up;
        // Only bare Up or Down counts; the keypad modifier is masked out so that keypad arrows
        // also qualify, while Shift or Ctrl arrows reach the list untouched.
        if (!arrow || (key->modifiers() & ~Qt::KeypadModifier) != 0) return false;
        if (list_->count() == 0 || !list_->selectedItems().isEmpty()) return false;
        list_->setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
        list_->scrollToItem(list_->item(0));
        // Returning true consumes the key, so the list does not also move the current row on to
        // the second entry.
        return true;
    }

  private:
    QListWidget* list_;
};

}  // namespace

void SelectFirstEntryOnFirstArrow(QListWidget* list) {
    list->installEventFilter(new FirstArrowSelectsFirst(list));
}

}  // namespace cyc
