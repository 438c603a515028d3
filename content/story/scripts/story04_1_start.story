scene sbg0002
music 14
7	Bridge is packed. Sleepers, both sides, all walking toward the water.	橋は満員。両方の側の眠り人が、みんな水のほうへ歩いてる。
10	My lot will hold the left rail.	左の欄干は、うちの連中が引き受ける。
6	And the watch the right. Don't tell anyone I said so.	右は夜警だ。俺がそう言ったとは、誰にも言うなよ。
1 smile	Pelm and Drevan on one bridge. Dot will want a form for this.	ペルムとドレヴァンが同じ橋に。ドットが書類を欲しがるな。
