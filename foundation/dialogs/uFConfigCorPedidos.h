#pragma once
// The order colour settings: the two colours that mark billed and unbilled orders in the customer screens,
// kept in PARACAD.COR_PEDIDOFATURADO / COR_PEDIDONAOFATURADO as colour texts ("clWindowText", "$00FF0000").
// The caller creates it, shows it modally and frees it.
#include "platform/ui/Graphics.h"
#include <QDialog>

class QColorDialog;
class QKeyEvent;
class QLineEdit;
class QPushButton;

namespace uFConfigCorPedidos {

class TFConfigCorPedidos : public QDialog {
    Q_OBJECT
public:
    explicit TFConfigCorPedidos(QWidget *parent = nullptr);
    ~TFConfigCorPedidos() override;

    int MKey = 0;

    // ---- controls
    QLineEdit *EFaturado = nullptr;
    QLineEdit *ENaoFaturado = nullptr;
    QPushButton *BtFaturado = nullptr;
    QPushButton *BtNaoFaturado = nullptr;
    QPushButton *BtSalvar = nullptr;
    QPushButton *BtLimpar = nullptr;
    QPushButton *BtSair = nullptr;
    QColorDialog *ColorDialog = nullptr;

    // The colour each box shows.
    Graphics::TColor CorFaturado() const { return FCorFaturado; }
    Graphics::TColor CorNaoFaturado() const { return FCorNaoFaturado; }

    // ---- handlers
    void FormShow();
    bool FormKeyDown(QKeyEvent *Key);
    void BtFaturadoClick();
    void BtNaoFaturadoClick();
    void BtSalvarClick();
    void BtLimparClick();
    void BtSairClick();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Pinta(QLineEdit *caixa, Graphics::TColor &guardada, Graphics::TColor cor);
    void EscolheCor(QLineEdit *caixa, Graphics::TColor &guardada);
    // Writes both colour texts in a transaction of its own; warns and rolls back on failure.
    bool Grava(const QString &faturado, const QString &naoFaturado);

    Graphics::TColor FCorFaturado = Graphics::clWindowText;
    Graphics::TColor FCorNaoFaturado = Graphics::clWindowText;
};

} // namespace uFConfigCorPedidos
