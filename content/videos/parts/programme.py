"""The sample library's episodes, playlists and films."""

from dataclasses import dataclass

VELTRANOS, DORVESSA, QUENLO_E_ZIA = "AppOsVeltranos", "AppDorvessa", "AppQuenloeZia"
CLIPS, CLUB = "AppClipeMusical", "ClubeDoQuenlo"


@dataclass
class Show:
    """`plot` names a function of plots.py. `cast` is two characters, and `things` four emoji: the star, then three more.
    `headline` goes on the picture. `lines` are three, parted by bars. `when` is a date, or an age in days."""

    id: int | str
    title: str
    headline: str
    plot: str
    place: str
    cast: str
    things: str
    lines: str
    when: str | float = None
    tags: str = ""

    def __post_init__(self):
        self.cast, self.tags, self.lines = self.cast.split(), self.tags.split(), self.lines.split(" | ")
        self.star, *self.props = self.things.split()


# fmt: off
EPISODES = [
    Show(101, "Os Veltranos vão à Lua", "Rumo à Lua!", "journey", "space", "azul rosa", "rocket comet glowing-star flying-saucer",
         "Três, dois, um, decolar! | Olha quantas estrelas! | Chegamos à Lua!", 0.5, VELTRANOS),
    Show(102, "O tesouro do fundo do mar", "O tesouro", "seek", "sea", "amarelo rosa", "gem-stone spiral-shell rock coral",
         "Onde está o tesouro? | Aqui não. Ali também não! | Achamos! Como ele brilha!", 5, VELTRANOS),
    Show(103, "Um dinossauro no quintal", "Dino amigo", "seek", "jungle", "vermelho azul", "sauropod deciduous-tree rock palm-tree",
         "De quem é esta pegada? | Vamos olhar bem devagar. | É um dinossauro bonzinho!", "2025-02-20", VELTRANOS),
    Show(104, "O boneco de neve friorento", "Que frio!", "recipe", "snow", "verde vermelho", "snowman snowflake carrot scarf",
         "Vamos fazer um amigo? | Neve, cenoura e cachecol. | Agora ele está quentinho!", "2025-02-06", VELTRANOS),
    Show(105, "Contando balões", "1, 2, 3!", "count", "meadow", "azul amarelo", "balloon kite party-popper wrapped-gift",
         "Quantos balões tem a festa? | Um, dois, três, quatro, cinco. | Cinco balões! Muito bem!", "2025-01-23", VELTRANOS),
    Show(106, "O trem dos doces", "Piuí!", "journey", "candy", "verde azul", "locomotive doughnut cupcake candy",
         "Todos a bordo do trem! | Passa rosquinha, passa bolinho. | Que viagem gostosa!", "2025-01-09", VELTRANOS),
    Show(107, "Boa noite, Brisalva", "Boa noite", "meet", "night", "rosa azul", "teddy-bear owl hedgehog rabbit",
         "Quem ainda está acordado? | Coruja, ouriço e coelho. | Hora de dormir. Boa noite!", "2024-12-12", VELTRANOS),

    Show(201, "Dorvessa e a poção do arco-íris", "Poção mágica", "recipe", "night", "dorvessa verde", "rainbow strawberry lemon blueberries",
         "Hoje tem poção nova! | Morango, limão e mirtilo. | Plim! Virou um arco-íris!", 1.5, DORVESSA),
    Show(202, "Cadê o gatinho da Dorvessa?", "Cadê o gato?", "seek", "room", "dorvessa amarelo", "cat package basket couch-and-lamp",
         "Gatinho, cadê você? | Na caixa não. Na cesta também não! | Miau! Estava no sofá!", 8, DORVESSA),
    Show(203, "O unicórnio que adorava bolo", "Unicórnio!", "meet", "candy", "dorvessa azul", "unicorn shortcake cupcake birthday-cake",
         "Alguém está com fome! | Fatia, bolinho e bolão. | O unicórnio quer dividir!", "2025-02-17", DORVESSA),
    Show(204, "Um passeio de disco voador", "Lá no alto", "journey", "night", "dorvessa rosa", "flying-saucer cloud glowing-star owl",
         "Segure firme, vamos voar! | Lá embaixo é tudo pequenino. | Que noite mais bonita!", "2025-02-03", DORVESSA),
    Show(205, "Cinco sapinhos na lagoa", "Sapinhos", "count", "jungle", "dorvessa vermelho", "frog lotus butterfly mushroom",
         "Quantos sapinhos vieram? | Um, dois, três, quatro, cinco. | Cinco sapinhos pulando!", "2025-01-20", DORVESSA),
    Show(206, "O jardim encantado", "Meu jardim", "recipe", "meadow", "dorvessa rosa", "sunflower seedling droplet sun",
         "Do que a flor precisa? | Mudinha, água e sol. | Nasceu um girassol!", "2024-12-16", DORVESSA),

    Show(301, "Quenlo & Zia: férias na praia", "Férias!", "meet", "beach", "quenlo zia", "spouting-whale crab turtle dolphin",
         "Quem mora nesta praia? | Siri, tartaruga e golfinho. | E uma baleia enorme!", 1, QUENLO_E_ZIA),
    Show(302, "Pão, maçã & piquenique", "Piquenique", "meet", "meadow", "zia quenlo", "basket bread red-apple watermelon",
         "O que vamos levar? | Pão, maçã e melancia. | A cesta está pronta!", 6, QUENLO_E_ZIA),
    Show(303, "O bolo surpresa da Zia", "Surpresa!", "recipe", "room", "zia quenlo", "birthday-cake egg glass-of-milk strawberry",
         "Vamos fazer um bolo? | Ovo, leite e morango. | Hum! Ficou uma delícia!", "2025-02-24", QUENLO_E_ZIA),
    Show(304, "Esconde-esconde com o cachorrinho", "Achei você!", "seek", "meadow", "quenlo zia", "dog tent wood deciduous-tree",
         "Pronto ou não, lá vou eu! | Na barraca não. No tronco não! | Au, au! Achei você!", "2025-02-10", QUENLO_E_ZIA),
    Show(305, "Safári de ônibus", "Safári", "journey", "jungle", "quenlo zia", "bus parrot monkey butterfly",
         "Hoje o passeio é na floresta! | Olha a arara! Olha o macaco! | Tchau, bicharada!", "2025-01-27", QUENLO_E_ZIA),
    Show(306, "A escola dos pinguins", "Pinguins", "count", "snow", "zia quenlo", "penguin snowflake books ice",
         "Quem veio para a aula? | Um, dois, três, quatro, cinco. | Cinco pinguins espertos!", "2025-01-13", QUENLO_E_ZIA),
    Show(307, "Pizza de domingo", "Pizza!", "recipe", "room", "quenlo zia", "pizza tomato cheese-wedge herb",
         "Domingo é dia de pizza! | Tomate, queijo e tempero. | Uma fatia para cada um!", "2024-12-09", QUENLO_E_ZIA),

    Show(401, "Samba do caranguejo", "Samba!", "song", "beach", "zia vermelho", "crab maracas long-drum coconut",
         "Pra lá, pra cá, de ladinho! | O caranguejo samba sozinho. | Vem sambar, meu amiguinho!", 2, CLIPS),
    Show(402, "A dança do robô", "Bip, bop!", "song", "space", "quenlo verde", "robot gear battery light-bulb",
         "Bip, bop, mexe o pé! | Bip, bop, como é que é? | Dança o robô, olé!", 10, CLIPS),
    Show(403, "Rock das frutas", "Rock!", "song", "stage", "amarelo zia", "guitar banana pineapple grapes",
         "A banana toca guitarra! | O abacaxi faz a farra! | E a uva canta que nem cigarra!", "2025-02-13", CLIPS),
    Show(404, "O polvo baterista", "Tum, tá!", "song", "sea", "rosa amarelo", "octopus drum tropical-fish blowfish",
         "Oito braços pra tocar! | Tum, tá, tum, no fundo do mar. | Todo peixe quer dançar!", "2025-01-30", CLIPS),
    Show(405, "Forró da abelhinha", "Zum, zum!", "song", "meadow", "dorvessa quenlo", "honeybee accordion honey-pot blossom",
         "Zum, zum, zum, de flor em flor. | A abelha toca com amor. | Puxa o fole, tocador!", "2025-01-16", CLIPS),
    Show(406, "Canção da estrelinha sonolenta", "Estrelinha", "song", "night", "zia azul", "glowing-star cloud teddy-bear bell",
         "A estrelinha bocejou. | Numa nuvem se deitou. | E o céu todo sonhou.", "2024-12-19", CLIPS),

    Show(501, "O dragão que soltava bolhas", "O dragão", "seek", "candy", "quenlo dorvessa", "dragon doughnut cupcake castle",
         "De onde vêm tantas bolhas? | Não é daqui, nem dali. | É o dragão do castelo!", 0.25, f"{CLUB} VejaPrimeiro"),
    Show(502, "Rumo à Lua: o outro final", "Outro final", "seek", "space", "azul quenlo", "alien rock satellite-antenna flying-saucer",
         "E se a Lua tivesse um morador? | Procura aqui, procura ali. | Olá, novo amigo!", 2.5, f"{CLUB} FinaisExclusivos"),
    Show(503, "Hino do Clube do Quenlo", "Nosso hino", "song", "stage", "quenlo zia", "microphone trumpet drum saxophone",
         "No clube tem lugar pra você! | Tem brincadeira pra valer! | Vem cantar e vem crescer!", 7, f"{CLUB} Musicas"),
    Show(504, "Como se faz um desenho?", "Ação!", "meet", "room", "zia azul", "movie-camera pencil artist-palette clapper-board",
         "Venha ver o nosso estúdio! | Lápis, tinta e claquete. | Luz, câmera, ação!", "2025-02-27", f"{CLUB} Bastidores"),
    Show(505, "A grande corrida", "Vrum!", "journey", "beach", "quenlo amarelo", "racing-car chequered-flag kite trophy",
         "Preparar, apontar, já! | Acelera na beira do mar. | Chegamos juntos em primeiro!", "2025-01-25", f"{CLUB} VejaPrimeiro"),
    Show(506, "O camarim da Dorvessa", "Camarim", "meet", "stage", "dorvessa zia", "crown top-hat sunglasses magic-wand",
         "O que tem no camarim? | Cartola, óculos e varinha. | Tudo pronto para o show!", "2025-01-06", f"{CLUB} Bastidores"),
]

FILMS = [
    Show("estrela", "Os Veltranos e a Estrela Perdida", "A Estrela|Perdida", "seek", "space", "azul rosa", "glowing-star rock flying-saucer ringed-planet",
         "Uma estrela sumiu do céu! | Procuramos em cada cantinho. | Ela só queria brincar!"),
    Show("mar", "Quenlo e Zia no Fundo do Mar", "No Fundo|do Mar", "meet", "sea", "quenlo zia", "spouting-whale octopus tropical-fish turtle",
         "Quem ajuda a achar a baleia? | Polvo, peixinho e tartaruga. | A baleia voltou para casa!"),
    Show("dragao", "Dorvessa e o Dragão de Açúcar", "O Dragão|de Açúcar", "recipe", "candy", "dorvessa amarelo", "dragon lollipop candy honey-pot",
         "Era para ser só um docinho. | Pirulito, bala e mel. | Nasceu um dragão de açúcar!"),
    Show("expresso", "O Expresso da Neve", "O Expresso|da Neve", "journey", "snow", "zia verde", "locomotive snowflake wrapped-gift penguin",
         "O expresso vai partir! | Leva presentes pela montanha. | A festa de inverno está salva!"),
]

# Id, title, headline, tag, date or age, episodes. The first episode lends its place to the picture.
PLAYLISTS = [
    (1, "Maratona dos Veltranos", "Maratona!", VELTRANOS, 4, [106, 101, 102, 103, 104, 105, 107]),
    (2, "As mágicas da Dorvessa", "Mágicas", DORVESSA, 9, [206, 201, 202, 203, 204]),
    (3, "Brincando com Quenlo e Zia", "Vem brincar!", QUENLO_E_ZIA, "2025-02-26", [305, 301, 302, 303, 304, 306]),
    (4, "Para cantar e dançar", "Cante junto!", CLIPS, "2025-02-15", [403, 401, 402, 404, 405, 406]),
]
# fmt: on
