scene sbg0002
music 14
15 smile	Roll up, roll up! Everyone's a winner. You, sir, have won a lovely nap.	さあさあ、外れなしだよ！　そこの旦那には、素敵なお昼寝が大当たり。
1 angry	Those masks are hurting people, Jory.	その仮面のせいで、みんな苦しんでるんだ、ジョリー。
15 sad	They stop the ringing. Have you heard it, with horns? It's like teeth.	着ければ鐘の音が止むんだよ。角で聞いたことある？　歯に響くんだ。
15 smile	So catch me if you want them. By the way, it's ten past nine. Nice watch.	欲しけりゃ捕まえてごらん。ところで今は九時十分。いい時計だね。
