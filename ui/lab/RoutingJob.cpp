// The worker thread of a routing run and the GUI thread's view of it.
#include "ui/lab/RoutingJob.h"

#include "ui/lab/LabMemory.h"

#include <QCoreApplication>
#include <QThread>

#include <exception>
#include <new>

namespace lee::lab {

RoutingJob::RoutingJob(QObject *Parent) : QObject(Parent) {
  Poll.setInterval(PollMs);
  connect(&Poll, &QTimer::timeout, this, [this] { emit Advanced(Progress()); });
}

RoutingJob::~RoutingJob() {
  if (!Thread)
    return;
  // The flag is set before the wait, or closing would last as long as the whole run. The worker
  // uses this object's members, so it must have returned before they are destroyed.
  Cancelling = true;
  Thread->wait();
  delete Thread;
}

maze::ProgressReport RoutingJob::ProgressSink() {
  return [this](const maze::RoutingProgress &P) {
    const std::lock_guard Lock(Guard);
    Latest = P;
    HasLatest = true;
  };
}

bool RoutingJob::Start(std::function<RoutingRun()> Work) {
  if (Thread)
    return false;
  // Clears a cancel left from the last run, which would otherwise stop this one too.
  Cancelling = false;
  {
    const std::lock_guard Lock(Guard);
    HasLatest = false;
    Latest = {};
    Result = {};
    Failure.clear();
  }
  Thread = QThread::create([this, Work = std::move(Work)] {
    RoutingRun Run;
    QString Error;
    try {
      // Work runs without Guard held, so Progress and the sink can take it meanwhile. An exception
      // must not leave the thread's function, as that would end the program.
      Run = Work();
    } catch (const std::bad_alloc &) {
      Error =
          QCoreApplication::translate("lee::lab::RoutingJob", "Не хватило памяти для трассировки.");
    } catch (const std::exception &E) {
      Error = QString::fromStdString(E.what());
    }
    const std::lock_guard Lock(Guard);
    Result = std::move(Run);
    Failure = Error;
  });
  // finished comes on this object's thread, queued, once the worker has returned.
  connect(Thread, &QThread::finished, this, &RoutingJob::Ended);
  Thread->start();
  Poll.start();
  return true;
}

void RoutingJob::Cancel() {
  if (Thread)
    Cancelling = true;
}

maze::RoutingProgress RoutingJob::Progress(bool *Reported) const {
  const std::lock_guard Lock(Guard);
  if (Reported)
    *Reported = HasLatest;
  return Latest;
}

void RoutingJob::Ended() {
  Poll.stop();
  Thread->wait();
  delete Thread;
  Thread = nullptr;
  // The run's searches are over: the heap their workspaces took goes back to the system, also
  // from the arena of the thread that made them.
  GiveMemoryBack();
  RoutingRun Run;
  QString Error;
  {
    const std::lock_guard Lock(Guard);
    Run = std::move(Result);
    Error = Failure;
  }
  emit Finished(std::move(Run), Error);
}

} // namespace lee::lab
