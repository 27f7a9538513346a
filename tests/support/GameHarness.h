#pragma once

#include "CallLog.h"
#include "FakeSoundPlayer.h"
#include "QuestionTables.h"
#include "RecordingReporter.h"
#include "ScriptedMessages.h"
#include "TemporaryFolder.h"

#include "Form2.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QTimer;

namespace quiz::test {

// One Form2 over a program folder of its own: data.dat written from `rows` (none: no data.dat),
// data2.dat holding `counter` (none: no data2.dat), anything else `prepare` lays in the folder,
// and fakes for the sound, the messages and the error report.
class GameHarness {
public:
    explicit GameHarness(const std::optional<std::vector<QuestionRow>>& rows,
                         const std::optional<std::string>& counter = "0\r\n",
                         const std::function<void(const std::filesystem::path& folder)>& prepare = {});
    ~GameHarness();

    Form2& form() { return *m_form; }
    const std::filesystem::path& folder() const { return m_folder.path(); }

    template <typename T = QWidget> T* control(const char* name) const
    {
        return m_form->findChild<T*>(QString::fromLatin1(name));
    }
    QString text(const char* name) const;   // of a label or the text box
    QTimer* timer() const;                  // Timer1's clock
    void click(const char* button);          // a real mouse click, so hidden or disabled buttons ignore it
    int closes() const { return m_closes; }

    // Opens the window and clicks the start button.
    void start();

    CallLog log;
    ScriptedMessages messages{log};
    RecordingReporter fatal{log};
    FakeSoundPlayer* sound = nullptr;   // owned by the form

private:
    class CloseCounter;

    TemporaryFolder m_folder;
    int m_closes = 0;
    std::unique_ptr<Form2> m_form;
    std::unique_ptr<CloseCounter> m_closeCounter;
};

} // namespace quiz::test
