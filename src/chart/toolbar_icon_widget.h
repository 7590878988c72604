#pragma once

#include <QAbstractButton>

namespace cyc {

// One picture icon of the chart window's toolbar. Pressing it moves it down a little,
// as a pressed key would; releasing puts it back. Its place is set by the chart window.
class ToolbarIconWidget final : public QAbstractButton {
    Q_OBJECT
public:
    ToolbarIconWidget(int index, QWidget* parent);
    int Index() const { return index_; }

signals:
    void pressedDown(int index, bool down);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    int index_;
};

}  // namespace cyc
