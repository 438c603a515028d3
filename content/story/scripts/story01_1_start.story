scene sbg0004
music 13
17 smile	Three lamps out on the Low Quay, and it isn't even supper time.	下波止場で灯りが三つ消えました。まだ夕飯前なのに。
1	Drevan again?	またドレヴァンか？
17	The report says "somebody in a mask". It also says "please hurry", twice.	報告には「仮面の誰か」と。それから「急いで」が二回。
scene sbg0001
1 angry	You there! Step away from that lamp!	そこの君！　街灯から離れるんだ！
201	...Too bright. It cannot sleep while it is so bright.	……まぶしい。こんなに明るくては、あれが眠れない。
1 sad	His eyes are shut. He's doing this in his sleep.	目を閉じてる。眠ったまま、やってるのか。
