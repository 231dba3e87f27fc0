/* Checkout scale of each company. Brand, parity and flow control hold their members' texts. */
CREATE TABLE CONFIGBALANCA (
    CODEMPRESA                  VARCHAR(2) NOT NULL,
    PORTA                       VARCHAR(20),
    MARCA                       VARCHAR(20),
    PARIDADE                    VARCHAR(20),
    CONTROLEFLUXO               VARCHAR(20),
    BITSDEDADOS                 INTEGER,
    BITSPORSEGUNDO              INTEGER,
    BITSPARADA                  INTEGER,
    POSICAOINICIAL              INTEGER,
    QUANTIDADEDIGITOS           INTEGER,
    QUANTIDADEDECIMAIS          INTEGER,
    SOLICITARCONFIRMACAOPESAGEM INTEGER,
    CONSTRAINT PK_CONFIGBALANCA PRIMARY KEY (CODEMPRESA)
);
