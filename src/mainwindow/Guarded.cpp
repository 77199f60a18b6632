/*
 * Both wrappers run the work in a try block and sort failures by type; RunGuarded passes the
 * message to showError, which falls back to the log, while RunLogged only logs.
 */
#include "Guarded.h"

#include "Prompts.h"
#include "Services.h"
#include "colour/ConversionError.h"

#include <QString>
#include <QtDebug>

#include <exception>

namespace {

void showError(const QString &message)
{
    // RunGuarded calls this from its catch clauses and is noexcept, so an exception escaping here
    // would end the program.
    try {
        if (Prompts *prompts = Services().prompts) {
            prompts->Error(message, ApplicationTitle());
            return;
        }
    } catch (...) {
        // The box itself failed; the log below still tells.
    }
    qWarning("%s", qUtf8Printable(message));
}

} // namespace

void RunGuarded(const std::function<void()> &handler) noexcept
{
    try {
        // An empty handler throws std::bad_function_call, which is reported like other standard
        // exceptions.
        handler();
    } catch (const ConversionError &e) {
        showError(e.message());
    } catch (const std::exception &e) {
        showError(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        showError(QStringLiteral("Unknown error"));
    }
}

void RunLogged(const char *step, const std::function<void()> &work) noexcept
{
    try {
        work();
    } catch (const ConversionError &e) {
        // The message goes in as an argument, so a percent sign in it is not read as a format.
        qWarning("%s failed: %s", step, qUtf8Printable(e.message()));
    } catch (const std::exception &e) {
        qWarning("%s failed: %s", step, e.what());
    } catch (...) {
        qWarning("%s failed", step);
    }
}
