/* Print settings of each text report, per system, menu option and place ("*DEFAULT*" for every place). */
CREATE TABLE RELATORP (
    SISTEMA                     VARCHAR(10) NOT NULL,
    OPCAOMENU                   VARCHAR(20) NOT NULL,
    NUMERORELATORIO             INTEGER DEFAULT 0 NOT NULL,
    CONFIGLOCAL                 VARCHAR(60) NOT NULL,
    TAMANHOFORM                 INTEGER,
    LINHASCABECALHO             INTEGER,
    LINHASRODAPE                INTEGER,
    PORTA                       VARCHAR(255),
    COMPRESSAO                  VARCHAR(10),
    NEGRITO                     VARCHAR(1),
    EXPANDIDO                   VARCHAR(1),
    XL_P                        VARCHAR(1),
    IMPRESSORA                  VARCHAR(20),
    ESTILOWINDOWS               VARCHAR(1),
    PAISAGEM                    VARCHAR(1),
    TAMFONTEWIN                 INTEGER,
    ZOOM                        INTEGER,
    NOMEFONTE                   VARCHAR(60),
    ESTILOFONTE                 VARCHAR(60),
    CONSTRAINT PK_RELATORP PRIMARY KEY (SISTEMA, OPCAOMENU, NUMERORELATORIO, CONFIGLOCAL)
);
