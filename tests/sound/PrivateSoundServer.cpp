/*
 * Starts pulseaudio as a foreground child whose home, log and socket lie in a temporary folder,
 * and returns from the constructor only once the socket exists. Clients reach it through
 * address(). The destructor kills the server before the members go, so the folder is removed after
 * the process has ended.
 */
#include "PrivateSoundServer.h"

#include "QtProcess.h"

#include <chrono>
#include <stdexcept>
#include <thread>

namespace quiz::test {

PrivateSoundServer::PrivateSoundServer()
{
    std::filesystem::create_directory(m_folder / "home");
    const QString folder = QString::fromStdString(m_folder.path().string());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", folder + "/home");
    environment.insert("XDG_RUNTIME_DIR", folder);
    m_server.setProcessEnvironment(environment);
    m_server.setProcessChannelMode(QProcess::ForwardedChannels);
    startProgram(m_server, "pulseaudio",
                 {"-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no", "--system=false",
                  "--log-target=file:" + folder + "/server.log",
                  "-L", "module-native-protocol-unix socket=" + folder + "/pulse.sock auth-anonymous=1",
                  "-L", "module-null-sink sink_name=private_null"});
    // Looks up to 100 times, 50 ms apart, so a server that never comes up costs about five seconds
    // before the exception.
    for (int i = 0; i < 100 && !std::filesystem::exists(m_folder / "pulse.sock"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    if (!std::filesystem::exists(m_folder / "pulse.sock"))
        throw std::runtime_error("the private sound server did not start");
}

PrivateSoundServer::~PrivateSoundServer()
{
    kill();
}

std::string PrivateSoundServer::address() const
{
    return "unix:" + (m_folder / "pulse.sock").string();
}

void PrivateSoundServer::kill()
{
    m_server.kill();
    // Waits until the process is really gone; a second call, from the destructor after a test's
    // own, finds nothing left to end.
    m_server.waitForFinished();
}

} // namespace quiz::test
