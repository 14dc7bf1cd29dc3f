// SPDX-FileCopyrightText: The Tochkograf developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The teacher's class window: the table of the day's pupils and pictures,
// following the folder (polled every second, reading only what was
// appended: change notifications do not cross a network share; read off
// the window's thread, as a frozen share blocks every call on it), the
// selected pupil's picture with a button that puts it on the projector
// without the name, the map of the class's mistakes step by step, the CSV
// and the report, and the deletion of old records (also off the window's
// thread, for the same reason). The pupil's picture is drawn off the
// window's thread too, and only when that pupil's attempt grew: one heavy
// drawing costs its worker time, never the window's, and never again on a
// classmate's press.
#pragma once

#include <QDate>
#include <QFutureWatcher>
#include <QImage>
#include <QMainWindow>
#include <QPointer>
#include <atomic>
#include <functional>
#include <memory>

#include "classview/class_table.h"
#include "classview/cleanup.h"
#include "classview/pupil_picture.h"
#include "classview/reader.h"

class QAction;
class QComboBox;
class QDateEdit;
class QLabel;
class QSortFilterProxyModel;
class QTableView;
class QTextBrowser;
class QTimer;

namespace classview {

// A widget that shows an image scaled to fit, on a background of its own.
class ImageView : public QWidget {
    Q_OBJECT
public:
    explicit ImageView(QWidget* parent = nullptr);
    void setImage(const QImage& image);
    const QImage& image() const { return image_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QImage image_;
};

class ClassWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit ClassWindow(const QString& folder, QDate day = QDate::currentDate(), QWidget* parent = nullptr);
    ~ClassWindow() override;

    static constexpr int kPollMs = 1000;

    // Where the CSV and the report go, and whether to go ahead: replaced in
    // tests, dialogs otherwise.
    std::function<QString(const QString& caption, const QString& suggested, const QString& filter)> askFile;
    std::function<bool(const QString& question)> confirm;
    std::function<std::optional<int>()> askDays;
    // The cleanup's two steps on the share, run off the window's thread:
    // replaced in tests by steps that block as a frozen share does.
    std::function<QList<QDate>(const QString& folder, QDate before)> listOldDays = daysBefore;
    std::function<bool(const QString& folder, QDate before, int* deleted, QString* error)> deleteOldDays =
        deleteDaysBefore;

    ClassTable& table() { return table_; }
    QTableView* tableView() const { return view_; }
    QSortFilterProxyModel* proxy() const { return proxy_; }
    const std::vector<Record>& records() const { return *records_; }
    int skipped() const { return skippedCount_; }
    QDate day() const { return day_; }
    // The selected pupil's picture once drawn; null while none is selected
    // or while it is being drawn for the first time.
    const QImage& pupilImage() const;
    bool drawingPupil() const { return picturing_.isRunning(); }
    const QImage& mapImage() const;
    QWidget* projector() const { return projector_; }
    QString summaries() const;
    QString skippedText() const;
    QString problemsText() const;

public slots:
    // Starts reading what was appended, unless a reading is under way.
    void refresh();
    void showDay(QDate day);
    void showOnProjector();
    void exportCsv();
    void exportReport();
    // Asks how old, then lists and deletes off the window's thread, asking
    // once more in between; returns at once.
    void deleteOld();
    bool cleaning() const { return cleaning_; }
    void selectPicture(int index);

private:
    struct Reading {
        bool ok = true;
        QString error;
        qint64 bytes = 0;
        int skipped = 0;
        QStringList refused;  // the writers whose records the day's folder refused
        // Where something was new, what the window shows of it, made by
        // the worker: copying a day's records is not the window's work.
        std::shared_ptr<const std::vector<Record>> records;
        std::vector<PictureMistakes> pictures;
    };
    void read();
    void readingDone();
    void startDay(QDate day);
    struct Deletion {
        bool ok = true;
        QString error;
    };
    void confirmDeletion();
    void deletionDone();
    void endCleanup();
    void updatePupil();
    void drawPupil();
    void pupilDrawn();
    void updateMap();
    std::vector<Row> rowsNow() const;

    QString folder_;
    QDate day_;
    std::unique_ptr<DayReader> reader_;  // the worker's while a reading runs
    QFutureWatcher<Reading> reading_;
    QDate nextDay_;      // to start once the reading ends
    bool fresh_ = true;  // nothing of this day shown yet
    // The window's copy, shared with a picture's worker that still draws from it.
    std::shared_ptr<const std::vector<Record>> records_ = std::make_shared<const std::vector<Record>>();
    int skippedCount_ = 0;
    ClassTable table_;
    std::vector<PictureMistakes> pictures_;
    QSortFilterProxyModel* proxy_;
    QTableView* view_;
    QDateEdit* date_;
    QLabel* skipped_;
    QLabel* problems_;
    QLabel* pupilTitle_;
    ImageView* pupil_;
    QComboBox* picture_;
    QComboBox* step_;
    ImageView* map_;
    QTextBrowser* summary_;
    QTimer* timer_;
    QAction* deleteAction_;
    bool cleaning_ = false;  // a cleanup's step runs or waits for the teacher
    QDate cleanupBefore_;    // the cleanup's: days before this one go
    QFutureWatcher<QList<QDate>> oldDays_;
    QFutureWatcher<Deletion> deletion_;
    QPointer<ImageView> projector_;
    // The pupil's picture: the attempt wanted (its record and how many of
    // its events), the one on show, and the worker's builder.
    struct Drawn {
        int day = 0;  // which day's records: counted up as the day changes
        std::ptrdiff_t record = -1;
        std::size_t events = 0;
        bool operator==(const Drawn&) const = default;
    };
    Drawn wanted_, shown_, drawing_;
    int days_ = 0;
    PictureBuilder builder_;  // the worker's while a picture is drawn
    std::atomic<bool> stopDrawing_ = false;
    QFutureWatcher<QImage> picturing_;
};

}  // namespace classview
