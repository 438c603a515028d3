scene sbg0002
music 13
14	He meant well. I sing over the bell twice a night, and it's no longer enough.	悪気はなかったの。私も毎晩二度、鐘に負けないよう歌うけれど、もう足りない。
15 sad	I never saw what they did once they'd dozed off. Here. Your watch.	眠った後に何をしてるかなんて、知らなかった。ほら、時計。
1	Who hears it worst?	一番ひどく聞こえているのは？
14 sad	Vespera Noll. She went down to Kettle Bridge an hour ago, without her coat.	ヴェスペラ・ノル。一時間前、上着も着ずに、やかん橋へ下りていったわ。
