<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>vt::Shell</name>
    <message>
        <source>No web browser could be started. The address is:

%1</source>
        <translation>Não foi possível iniciar um navegador. O endereço é:

%1</translation>
    </message>
</context>
<context>
    <name>vt::TAboutBox</name>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>All rights reserved.</source>
        <translation>Todos os direitos reservados.</translation>
    </message>
    <message>
        <source>Visit %1</source>
        <extracomment>%1 is the maker&apos;s web address.</extracomment>
        <translation>Visitar %1</translation>
    </message>
    <message>
        <source>HINT: to see the date, <byte value="xd"/>
press left mouse button on the clock</source>
        <translation>DICA: para ver a data, mantenha pressionado<byte value="xd"/>
o botão esquerdo do mouse sobre o relógio</translation>
    </message>
</context>
<context>
    <name>vt::TClockForm</name>
    <message>
        <source>The clocks could not be saved to %1.

%2

They are kept while the clock runs, and saving is tried again at the next change.</source>
        <translation>Não foi possível salvar os relógios em %1.

%2

Eles são mantidos enquanto o programa estiver em execução, e o salvamento será tentado de novo na próxima alteração.</translation>
    </message>
    <message>
        <source>The settings file holds %1 clocks; a window shows at most %2. The first %2 are shown, and the others are kept in the file as they are.</source>
        <translation>O arquivo de configurações contém %1 relógios; uma janela mostra no máximo %2. Os %2 primeiros são exibidos, e os demais são mantidos no arquivo como estão.</translation>
    </message>
    <message numerus="yes">
        <source>The zone database has changed since the clocks were saved, and %n clock(s) could not be matched to their zone by name. Each shows the zone now at its saved position, which may be another zone: choose its zone again with &quot;Select TimeZone&quot;.</source>
        <translation>
            <numerusform>O banco de dados de fusos mudou desde que os relógios foram salvos, e %n relógio não pôde ser associado ao seu fuso pelo nome. Ele mostra agora o fuso da posição salva, que pode ser outro: escolha o fuso de novo com “Selecionar fuso horário”.</numerusform>
            <numerusform>O banco de dados de fusos mudou desde que os relógios foram salvos, e %n relógios não puderam ser associados ao seu fuso pelo nome. Cada um mostra agora o fuso da posição salva, que pode ser outro: escolha o fuso de novo com “Selecionar fuso horário”.</numerusform>
        </translation>
    </message>
    <message>
        <source>AlwaysOn&amp;Top</source>
        <translation>Sempre &amp;visível</translation>
    </message>
    <message>
        <source>&amp;Select TimeZone</source>
        <translation>&amp;Selecionar fuso horário</translation>
    </message>
    <message>
        <source>Switch 12/24 hours format</source>
        <translation>Alternar entre formato de 12 e 24 horas</translation>
    </message>
    <message>
        <source>&amp;Add clock</source>
        <translation>&amp;Adicionar relógio</translation>
    </message>
    <message>
        <source>&amp;Remove clock</source>
        <translation>&amp;Remover relógio</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>About ...</source>
        <translation>Sobre…</translation>
    </message>
    <message>
        <source>Go To %1 Homepage</source>
        <extracomment>%1 is the maker&apos;s name.</extracomment>
        <translation>Ir para o site da %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t get TimeZone information</source>
        <translation>Não foi possível obter as informações de fuso horário</translation>
    </message>
    <message>
        <source>Local time</source>
        <translation>Hora local</translation>
    </message>
    <message>
        <source>The clocks were changed outside this window since it read them: by another copy of %1, or in the file %2 itself. The window now shows the clocks as saved there; its own last change was not saved.</source>
        <translation>Os relógios foram alterados fora desta janela depois que ela os leu: por outra cópia do %1 ou diretamente no arquivo %2. A janela agora mostra os relógios como estão salvos lá; a última alteração feita nela não foi salva.</translation>
    </message>
    <message>
        <source>Another copy of %1 has taken over these clocks. This copy closes without saving; the other one comes to the front.</source>
        <translation>Outra cópia do %1 assumiu estes relógios. Esta cópia será fechada sem salvar; a outra virá para a frente.</translation>
    </message>
    <message>
        <source>Show &amp;names</source>
        <translation>Mostrar &amp;nomes</translation>
    </message>
    <message>
        <source>%1, shifted by %2</source>
        <extracomment>What a screen reader says of the window while it shows another time; %2 is the shift, such as +3:00.</extracomment>
        <translation>%1, horário deslocado em %2</translation>
    </message>
    <message>
        <source>No private folder could be had for this clock&apos;s single-instance name, so another start of the clock will open a second window on the same settings file.</source>
        <translation>Não foi possível obter uma pasta privada para o nome de instância única do relógio; por isso, outra execução abrirá uma segunda janela com o mesmo arquivo de configurações.</translation>
    </message>
    <message>
        <source>Right-click a clock for the menu. Hold the left button on a clock to see its date.</source>
        <translation>Clique com o botão direito em um relógio para abrir o menu. Mantenha pressionado o botão esquerdo em um relógio para ver a data.</translation>
    </message>
    <message>
        <source>Move &amp;left</source>
        <translation>Mover para a &amp;esquerda</translation>
    </message>
    <message>
        <source>Move r&amp;ight</source>
        <translation>Mover para a &amp;direita</translation>
    </message>
    <message>
        <source>&amp;Desktop</source>
        <translation>Área de &amp;trabalho</translation>
    </message>
    <message>
        <source>Show on all &amp;workspaces</source>
        <translation>Mostrar em todos os &amp;espaços de trabalho</translation>
    </message>
    <message>
        <source>&amp;Opacity</source>
        <translation>&amp;Opacidade</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>A choice of the window&apos;s opacity: %1 is a number of percent, such as 85.</extracomment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>Start at &amp;login</source>
        <translation>Iniciar ao entrar na &amp;sessão</translation>
    </message>
    <message>
        <source>The entry that starts %1 at login could not be written or removed: %2</source>
        <translation>Não foi possível gravar ou remover a entrada que inicia o %1 ao entrar na sessão: %2</translation>
    </message>
    <message>
        <source>&amp;Snap to edges</source>
        <translation>&amp;Ajustar às bordas</translation>
    </message>
</context>
<context>
    <name>vt::TClockRow</name>
    <message>
        <source>zone unavailable</source>
        <translation>fuso indisponível</translation>
    </message>
    <message>
        <source>%1, unavailable</source>
        <translation>%1, indisponível</translation>
    </message>
    <message>
        <source>The zone %1 is not in this system&apos;s zone database. The clock is kept for when it is back.</source>
        <translation>O fuso %1 não está no banco de dados de fusos deste sistema. O relógio é mantido para quando ele voltar.</translation>
    </message>
    <message>
        <source>The zone file of %1 cannot be read. The clock shows the time again once it can.</source>
        <translation>O arquivo do fuso %1 não pode ser lido. O relógio volta a mostrar a hora assim que for possível.</translation>
    </message>
</context>
<context>
    <name>vt::TDurationText</name>
    <message>
        <source>same time as here</source>
        <translation>mesmo horário que aqui</translation>
    </message>
    <message>
        <source>%1 h ahead</source>
        <extracomment>How far a clock is from local time; %1 hours, %2 minutes.</extracomment>
        <translation>%1 h à frente</translation>
    </message>
    <message>
        <source>%1 h %2 min ahead</source>
        <translation>%1 h %2 min à frente</translation>
    </message>
    <message>
        <source>%1 h behind</source>
        <translation>%1 h atrás</translation>
    </message>
    <message>
        <source>%1 h %2 min behind</source>
        <translation>%1 h %2 min atrás</translation>
    </message>
</context>
<context>
    <name>vt::TSettingsStore</name>
    <message>
        <source>The file could not be read at start, so it is not replaced.</source>
        <translation>O arquivo não pôde ser lido na inicialização, por isso não é substituído.</translation>
    </message>
    <message>
        <source>The file is write-protected.</source>
        <translation>O arquivo está protegido contra gravação.</translation>
    </message>
    <message>
        <source>The file is a link to a file of another user, so it is neither read nor replaced.</source>
        <translation>O arquivo é um link para um arquivo de outro usuário, por isso não é lido nem substituído.</translation>
    </message>
    <message>
        <source>The file is a link in a folder that other users may change, so it is neither read nor replaced.</source>
        <translation>O arquivo é um link em uma pasta que outros usuários podem alterar, por isso não é lido nem substituído.</translation>
    </message>
</context>
<context>
    <name>vt::TTZSelectDlg</name>
    <message>
        <source>TimeZone Selection</source>
        <translation>Seleção de fuso horário</translation>
    </message>
    <message>
        <source>City, country or zone</source>
        <translation>Cidade, país ou fuso</translation>
    </message>
    <message>
        <source>Find a zone</source>
        <translation>Buscar um fuso</translation>
    </message>
    <message>
        <source>Alias:</source>
        <translation>Alias:</translation>
    </message>
    <message>
        <source>No zone matches “%1”</source>
        <translation>Nenhum fuso corresponde a “%1”</translation>
    </message>
</context>
</TS>
