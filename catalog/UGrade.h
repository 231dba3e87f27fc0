#pragma once
// The grade register (TGrade, rows of GRADE) and the subgrades that composed grade codes are built from
// (TSubgrade, rows of SUBGRADE: Tipodivisao 1 names the first two characters of a composed code, 2 the
// last two), with their lists. New records hold empty texts, zeros and a zero date.
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Properties.h"
#include <QString>
#include <memory>

namespace UGrade {

class TGrade : public Rtl::TPersistent {
    RTL_CLASS(TGrade, Rtl::TPersistent)
public:
    RTL_PROPERTY(QString, Codgrade)
    RTL_PROPERTY(QString, Descricao)
    RTL_PROPERTY(QString, Codgrupo)
    RTL_PROPERTY(QString, Codsubgrupo)
    RTL_PROPERTY(QString, Descgradecompleta)
    RTL_PROPERTY(Rtl::TDateTime, Version)
    RTL_PROPERTY(QString, Cod_grade_java)
    RTL_PROPERTY(int, Idgradeecom)
};

class TColGrade : public Rtl::TObjectList<TGrade> {
    RTL_CLASS(TColGrade, Rtl::TObjectList<TGrade>)
public:
    const std::shared_ptr<TGrade> &FRetorna(int pIndex) const { return Items(pIndex); }
    void PAdiciona(std::shared_ptr<TGrade> pObjGrade) { Add(std::move(pObjGrade)); }
};

class TSubgrade : public Rtl::TPersistent {
    RTL_CLASS(TSubgrade, Rtl::TPersistent)
public:
    RTL_PROPERTY(QString, Codsubgrade)
    RTL_PROPERTY(QString, Descsubgrade)
    RTL_PROPERTY(int, Tipodivisao)
    RTL_PROPERTY(QString, Descsubgradecompleta)
    RTL_PROPERTY(int, Idsubgradeecom)
};

class TColSubgrade : public Rtl::TObjectList<TSubgrade> {
    RTL_CLASS(TColSubgrade, Rtl::TObjectList<TSubgrade>)
public:
    const std::shared_ptr<TSubgrade> &FRetorna(int pIndex) const { return Items(pIndex); }
    void PAdiciona(std::shared_ptr<TSubgrade> pObjSubgrade) { Add(std::move(pObjSubgrade)); }
};

} // namespace UGrade
