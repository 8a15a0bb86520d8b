// A routing run on a worker thread: its progress polled from the GUI thread, its cancel flag,
// and its result handed back there.
#pragma once

#include "ui/lab/LabDocument.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <atomic>
#include <functional>
#include <mutex>

class QThread;

namespace lee::lab {

class RoutingJob : public QObject {
  Q_OBJECT

public:
  // How often the GUI thread looks at the run's progress.
  static constexpr int PollMs = 50;

  explicit RoutingJob(QObject *Parent = nullptr);
  // A run still going is cancelled and waited for; its result is dropped.
  ~RoutingJob() override;

  // What Work should hand the engine: the flag Cancel() sets, and a report that keeps the latest
  // progress for the GUI thread (safe to call from the worker).
  const std::atomic<bool> *CancelFlag() const { return &Cancelling; }
  maze::ProgressReport ProgressSink();

  // Runs Work on a worker thread; false, doing nothing, while another run is under way.
  bool Start(std::function<RoutingRun()> Work);
  // Asks the run to stop; it then finishes with what it had done.
  void Cancel();
  bool Running() const { return Thread != nullptr; }
  bool CancelAsked() const { return Cancelling.load(); }
  // The latest progress the run reported, and whether it reported any.
  maze::RoutingProgress Progress(bool *Reported = nullptr) const;

signals:
  // Every PollMs while the run goes on, with its latest progress.
  void Advanced(const maze::RoutingProgress &Progress);
  // On the GUI thread once the run has ended and the memory it freed was given back to the
  // system: its result, or Error when it threw (out of memory, say) and Run is empty.
  void Finished(RoutingRun Run, const QString &Error);

private:
  void Ended();

  QThread *Thread = nullptr;
  QTimer Poll;
  std::atomic<bool> Cancelling{false};
  mutable std::mutex Guard; // over Latest, HasLatest, Result and Failure
  maze::RoutingProgress Latest;
  bool HasLatest = false;
  RoutingRun Result;
  QString Failure;
};

} // namespace lee::lab
