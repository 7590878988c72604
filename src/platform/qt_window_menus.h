// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Cyclarium developers

#pragma once

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <array>
#include <cstddef>

namespace cyc {

// One row of a window's menu table: a menu or an item, the menu it sits in (the Id's Count
// for the menu bar), its object name and its English caption, marked for the translation
// with QT_TRANSLATE_NOOP under the window's context.
template <typename Id>
struct WindowMenuEntry {
    Id id;
    Id parent;
    bool menu;
    const char* name;
    const char* caption;
};

// The menus and items a table made, by Id; a row that is an item has no menu.
template <std::size_t N>
struct WindowMenus {
    std::array<QMenu*, N> menus{};
    std::array<QAction*, N> actions{};
};

// Fills `bar` from `table`, in its order (a menu before its items), with the captions in the
// user's language.
template <typename Id, std::size_t N>
WindowMenus<N> BuildWindowMenus(QMenuBar& bar, const std::array<WindowMenuEntry<Id>, N>& table,
                                const char* context) {
    WindowMenus<N> built;
    for (const WindowMenuEntry<Id>& entry : table) {
        const QString caption = QCoreApplication::translate(context, entry.caption);
        const bool onBar = entry.parent == Id::Count;
        QMenu* parent = onBar ? nullptr : built.menus[static_cast<std::size_t>(entry.parent)];
        QAction* action = nullptr;
        if (entry.menu) {
            QMenu* menu = onBar ? bar.addMenu(caption) : parent->addMenu(caption);
            menu->setObjectName(QString::fromLatin1(entry.name));
            built.menus[static_cast<std::size_t>(entry.id)] = menu;
            action = menu->menuAction();
        } else {
            action = parent->addAction(caption);
        }
        action->setObjectName(QString::fromLatin1(entry.name));
        built.actions[static_cast<std::size_t>(entry.id)] = action;
    }
    return built;
}

}  // namespace cyc
