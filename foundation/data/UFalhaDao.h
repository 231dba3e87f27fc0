#pragma once
// The one failure message of the data-access objects: "Ocorreu um erro ao tentar <what> da <class>.", CR,
// "Motivo: " and the database's reason. Each DAO passes its own class name.
#include <QString>
#include <exception>

namespace UFalhaDao {

// The message for an attempt that names its object ("inserir os dados", "atualizar Token").
QString MensagemFalha(const QString &pTentativa, const QString &pClasse, const QString &pMotivo);

// Raises Rtl::Exception with the message for "<pAcao> os dados" and the reason of `e`.
[[noreturn]] void Falha(const QString &pAcao, const QString &pClasse, const std::exception &e);

} // namespace UFalhaDao
