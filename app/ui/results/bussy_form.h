// Bussy_Form: the small window "処理中" with ProgressBar1, shown while an export runs.
#pragma once

#include <QWidget>

class QProgressBar;

class Bussy_Form : public QWidget {
    Q_OBJECT
public:
    explicit Bussy_Form(QWidget* parent);

    // Shows the window, not modal, with the bar at 0 of `maximum`.
    void Start(int maximum);
    // Moves the bar and repaints the window whenever the bar's fill changes visibly, so a
    // long export shows its progress without spending its time on painting.
    void Step(int value);
    void Finish();

private:
    QProgressBar* ProgressBar1 = nullptr;
    int painted_step = -1;
};
