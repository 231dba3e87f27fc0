/* Offline branch integration of the installation: one row, no key. CLIENTESERVIDOR is "SERVIDOR" on the
   integration server and any other non-empty text on a participant. */
CREATE TABLE PARAWEB (
    CLIENTESERVIDOR               VARCHAR(20),
    INTEGPAGAR                    VARCHAR(1),
    INTEGRECEBER                  VARCHAR(1),
    CODEMPRESALOCAL               VARCHAR(2),
    UTILIZAINTEGWEBSERVICE        VARCHAR(1),
    CADASTROFILIAISCENTRALIZADOR  INTEGER DEFAULT 0
);

/* One row per branch that runs as an offline client: MAQUINA is its company code. */
CREATE TABLE IGFMAQUINA (
    MAQUINA                       VARCHAR(2) NOT NULL
);
