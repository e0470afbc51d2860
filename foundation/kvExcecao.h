#pragma once
// The one exception type of the program: it carries the Portuguese message
// that the main window shows in a message box.
#include <QString>
#include <stdexcept>

class EKelvaran : public std::runtime_error
{
public:
    explicit EKelvaran(const QString &mensagem)
        : std::runtime_error(mensagem.toStdString()), prvMensagem(mensagem)
    {
    }
    const QString &Mensagem() const { return prvMensagem; }

private:
    QString prvMensagem;
};
